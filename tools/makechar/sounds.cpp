// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sounds.h"

#include <QDir>
#include <functional>

#include "synth.h"

using namespace synth;

namespace {

// How the voice is coloured: the frog is round and wet (a falling "plop" at every onset), the
// fox is bright and reedy with a breathy edge.
struct Voice {
    // Voice sounds multiply this by fixed ratios, so their intervals stay the same at any pitch.
    double p;  // home pitch
    // Applied to sounds with fixed frequencies: 0.82 lowers them for the frog, 1.12 raises them
    // for the fox.
    double k;  // game sounds are transposed by this
    Shape shape;
    double plop;
    double breath;  // amount of air noise mixed into voice sounds
    bool frog;
};

// Only the exact voice name "round" selects the frog; any other value, even an empty one, gets the
// reedy voice.
Voice voiceOf(const Look& look) {
    if (look.voice == "round") return {look.pitch, 0.82, Shape::Round, 0.35, 0.0, true};
    return {look.pitch, 1.12, Shape::Reed, 0.0, 0.06, false};
}

// Builds a voice tone gliding from f0 to f1. Attack and release are capped at a quarter and a
// third of the length, so they cannot overlap in a short chirp: 0.08 s gives 0.015 s and about
// 0.027 s. Callers that want softer or sharper edges change the returned Tone before adding it.
Tone note(const Voice& v, double start, double dur, double f0, double f1, double amp = 0.5) {
    return {.start = start,
            .dur = dur,
            .f0 = f0,
            .f1 = f1,
            .amp = amp,
            .attack = std::min(0.015, dur / 4),
            .release = std::min(0.05, dur / 3),
            .plop = v.plop,
            .shape = v.shape};
}

// Adds a puff of air under a voice sound, its band drifting up by a fifth of the centre frequency.
// The frog has no breath, so for it the call does nothing. Different seeds keep puffs from
// sounding alike, while each stays the same on every run.
void breath(Buffer& b, const Voice& v, double start, double dur, double centre, quint64 seed) {
    if (v.breath <= 0) return;
    b.add(Noise{.start = start,
                .dur = dur,
                .amp = v.breath,
                .attack = 0.01,
                .release = dur / 2,
                .lowHz = centre,
                .highHz = centre * 1.2,
                .q = 0.5,
                .seed = seed});
}

using Maker = std::function<void(Buffer&, const Voice&)>;

// One output file: name becomes the file name without its extension, seconds fixes the buffer
// length, and make mixes the sound into that buffer. Whatever make places past the end is dropped
// by Buffer::add.
struct SoundDef {
    const char* name;
    double seconds;
    Maker make;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Each entry becomes one WAV, in this order.
const std::vector<SoundDef>& sounds() {
    static const std::vector<SoundDef> defs = {
        {"soundegg", 0.75,
         [](Buffer& b, const Voice& v) {
             // Three little shell cracks, then a tiny chime as the pet appears.
             for (int i = 0; i < 3; ++i)
                 b.add(Noise{.start = 0.02 + i * 0.11,
                             .dur = 0.05,
                             .amp = 0.45,
                             .attack = 0.002,
                             .lowHz = (1800 + 500 * i) * v.k,
                             .highHz = (1200 + 400 * i) * v.k,
                             .q = 0.4,
                             .decay = 0.015,
                             .seed = 10 + i + quint64(v.p)});
             // A rising sparkle of three bell notes: the pet is out.
             const double steps[] = {2.0, 2.52, 3.0};
             // The ratios are an octave above the home pitch, then a major third and a fifth above
             // that. Notes start 0.08 s apart but last 0.3 s, so they ring together as a chord.
             for (int i = 0; i < 3; ++i) {
                 const double f = v.p * steps[i] * v.k;
                 b.add(Tone{.start = 0.36 + i * 0.08,
                            .dur = 0.3,
                            .f0 = f,
                            .f1 = f,
                            .amp = 0.5,
                            .attack = 0.004,
                            .release = 0.05,
                            .decay = 0.12,
                            .shape = Shape::Bell});
             }
         }},
        {"sound1", 0.25, [](Buffer& b, const Voice& v) { b.add(note(v, 0, 0.22, v.p, v.p * 1.6)); }},
        {"sound2", 0.3,
         [](Buffer& b, const Voice& v) {
             // Falls to the home pitch, with a puff of air on the first 0.1 s for the fox.
             b.add(note(v, 0, 0.26, v.p * 1.7, v.p));
             breath(b, v, 0, 0.1, v.p * 3, 2);
         }},
        {"sound3", 0.36,
         [](Buffer& b, const Voice& v) {
             // Two rising chirps with 0.04 s of silence between them; the second starts and ends
             // higher.
             b.add(note(v, 0, 0.13, v.p * 1.1, v.p * 1.5));
             b.add(note(v, 0.17, 0.16, v.p * 1.35, v.p * 1.9));
         }},
        {"sound4", 0.5,
         [](Buffer& b, const Voice& v) {
             // The pitch hardly glides; the trill comes from a fast vibrato of 1.6 semitones each
             // way.
             Tone t = note(v, 0, 0.46, v.p * 1.3, v.p * 1.4);
             t.vibHz = v.frog ? 14 : 19;
             t.vibSemis = 1.6;
             b.add(t);
             breath(b, v, 0, 0.4, v.p * 4, 4);
         }},
        {"sound5", 0.65,
         [](Buffer& b, const Voice& v) {
             // A coo; the frog's version becomes a soft croak through a fast wobble in loudness.
             Tone t = note(v, 0, 0.6, v.p * 0.75, v.p * 0.68, 0.55);
             // This is the end pitch that counts, replacing the one passed to note: the coo rises
             // slightly, from 0.75 to 0.82 of the home pitch.
             t.f1 = v.p * 0.82;
             t.vibHz = 5;
             t.vibSemis = 0.5;
             // Much slower edges than note allows, which makes the sound swell instead of chirp.
             t.attack = 0.06;
             t.release = 0.2;
             // With a depth of 0.6 the loudness swings between full and 0.4 of full, 28 times a
             // second.
             if (v.frog) {
                 t.tremHz = 28;
                 t.tremDepth = 0.6;
             }
             b.add(t);
         }},
        {"sound6", 0.15,
         [](Buffer& b, const Voice& v) {
             // A single peep more than an octave above the home pitch; the 5 ms attack makes it
             // crisper than note's default.
             Tone t = note(v, 0, 0.13, v.p * 2.2, v.p * 2.7, 0.45);
             t.attack = 0.005;
             b.add(t);
         }},
        {"sound7", 0.55,
         [](Buffer& b, const Voice& v) {
             // A questioning "hm-hm?"
             b.add(note(v, 0, 0.18, v.p, v.p * 1.05));
             // Picks up at the pitch where the first "hm" ended and climbs from there, which makes
             // it sound like a question.
             b.add(note(v, 0.24, 0.28, v.p * 1.05, v.p * 1.6));
         }},
        {"sound8", 0.45,
         [](Buffer& b, const Voice& v) {
             // Four short notes, each starting lower than the last and dropping about 4 percent.
             // They start 0.1 s apart and last 0.08 s, so a 0.02 s gap separates them. Each puff
             // has its own seed.
             const double steps[] = {1.6, 1.45, 1.3, 1.18};
             for (int i = 0; i < 4; ++i) {
                 b.add(note(v, i * 0.1, 0.08, v.p * steps[i] * 1.04, v.p * steps[i], 0.45));
                 breath(b, v, i * 0.1, 0.05, v.p * 5, 20 + i);
             }
         }},
        {"sound9", 0.85,
         [](Buffer& b, const Voice& v) {
             // A long contented sigh.
             Tone t = note(v, 0, 0.8, v.p * 1.4, v.p * 0.7, 0.5);
             // The slow attack and long release override note's short caps, and the gentle vibrato
             // keeps the long fall from sounding flat.
             t.attack = 0.05;
             t.release = 0.3;
             t.vibHz = 4;
             t.vibSemis = 0.3;
             b.add(t);
             // The air starts 0.1 s late and ends together with the tone, at 0.8 s.
             breath(b, v, 0.1, 0.7, v.p * 2, 9);
         }},
        {"sound10", 0.5,
         [](Buffer& b, const Voice& v) {
             // The steps of a major chord. The first two notes hold their pitch and overlap the
             // next by 0.02 s; the last is longer and bends up 6 percent.
             const double steps[] = {1.0, 1.26, 1.5};
             for (int i = 0; i < 3; ++i)
                 b.add(note(v, i * 0.13, i == 2 ? 0.3 : 0.15, v.p * steps[i],
                            v.p * steps[i] * (i == 2 ? 1.06 : 1.0)));
         }},
        {"soundsleep", 1.45,
         [](Buffer& b, const Voice& v) {
             // Snore in, whistle out.
             b.add(Noise{.start = 0.02,
                         .dur = 0.75,
                         .amp = 0.55,
                         .attack = 0.3,
                         .release = 0.2,
                         .cutoff = 500,
                         .seed = 33});
             // The snore uses fixed frequencies, so it depends on the kind of voice but not on the
             // look's pitch. The 24 Hz tremolo, dipping to 0.2 of full loudness, makes it rattle.
             const double hum = v.frog ? 80 : 110;
             b.add(Tone{.start = 0.05,
                        .dur = 0.7,
                        .f0 = hum,
                        .f1 = hum * 1.1,
                        .amp = 0.45,
                        .attack = 0.3,
                        .release = 0.2,
                        .tremHz = 24,
                        .tremDepth = 0.8,
                        .shape = Shape::Reed});
             // The whistle starts at 0.85 s, after the snore has ended at 0.77 s. It is a plain
             // sine, the default shape, and follows the home pitch.
             b.add(Tone{.start = 0.85,
                        .dur = 0.55,
                        .f0 = v.p * 2.2,
                        .f1 = v.p * 1.5,
                        .amp = 0.18,
                        .attack = 0.1,
                        .release = 0.25});
             // Air over the same time span as the whistle, with a higher cut-off than the snore so
             // that breathing out sounds lighter.
             b.add(Noise{.start = 0.85,
                         .dur = 0.55,
                         .amp = 0.2,
                         .attack = 0.1,
                         .release = 0.3,
                         .cutoff = 1500,
                         .seed = 34});
         }},
        {"soundwhack", 0.28,
         [](Buffer& b, const Voice& v) {
             // The thump: a quick drop in pitch with a 0.07 s decay, so little is left by the end.
             // For the frog it falls from about 156 to 45 Hz.
             b.add(Tone{.start = 0.005,
                        .dur = 0.26,
                        .f0 = 190 * v.k,
                        .f1 = 55 * v.k,
                        .amp = 0.9,
                        .attack = 0.002,
                        .release = 0.06,
                        .decay = 0.07});
             // The smack on top starts with the thump but fades almost five times as fast, so it
             // only marks the impact.
             b.add(Noise{.start = 0.005,
                         .dur = 0.06,
                         .amp = 0.7,
                         .attack = 0.001,
                         .cutoff = 2500,
                         .decay = 0.015,
                         .seed = 40});
         }},
        {"soundyes", 0.75,
         [](Buffer& b, const Voice& v) {
             // A rising C major chord, C5 to C6, in fixed notes moved only by the voice's
             // transposition. The last note lasts longer and decays more slowly, which closes the
             // jingle.
             const double notes[] = {523.25, 659.26, 783.99, 1046.5};
             for (int i = 0; i < 4; ++i)
                 b.add(Tone{.start = i * 0.1,
                            .dur = i == 3 ? 0.4 : 0.2,
                            .f0 = notes[i] * v.k,
                            .f1 = notes[i] * v.k,
                            .amp = 0.4,
                            .attack = 0.004,
                            .release = 0.08,
                            .decay = i == 3 ? 0.2 : 0.09,
                            .shape = v.frog ? Shape::Round : Shape::Bell});
         }},
        {"soundno", 1.1,
         [](Buffer& b, const Voice& v) {
             // "Wah, wah, waaah": three steps down, the last one sagging with a slow wobble.
             const double notes[] = {392.0, 369.99, 349.23};
             // G4, F sharp 4 and F4, each a semitone below the one before. The first two sag by 3
             // percent, the last by 15 percent: 349 to about 297 Hz before transposition.
             for (int i = 0; i < 3; ++i) {
                 const bool last = i == 2;
                 b.add(Tone{.start = i * 0.26,
                            .dur = last ? 0.55 : 0.24,
                            .f0 = notes[i] * v.k,
                            .f1 = last ? notes[i] * v.k * 0.85 : notes[i] * v.k * 0.97,
                            .amp = 0.45,
                            .attack = 0.02,
                            .release = last ? 0.2 : 0.06,
                            .vibHz = last ? 5.0 : 0.0,
                            .vibSemis = last ? 0.4 : 0.0,
                            .shape = v.frog ? Shape::Round : Shape::Reed});
             }
         }},
        {"soundzap", 0.3,
         [](Buffer& b, const Voice& v) {
             // The glide is exponential, so most of the drop in hertz comes early: halfway through
             // it is already near 629 Hz before transposition. The 30 Hz vibrato adds the buzz.
             b.add(Tone{.dur = 0.27,
                        .f0 = 1800 * v.k,
                        .f1 = 220 * v.k,
                        .amp = 0.5,
                        .attack = 0.003,
                        .release = 0.06,
                        .vibHz = 30,
                        .vibSemis = 0.7,
                        .shape = Shape::Reed});
         }},
        {"soundgulp", 0.42,
         [](Buffer& b, const Voice& v) {
             // The swallow: a round tone falling by more than an octave.
             b.add(Tone{.dur = 0.2,
                        .f0 = 220 * v.k,
                        .f1 = 95 * v.k,
                        .amp = 0.6,
                        .attack = 0.01,
                        .release = 0.05,
                        .shape = Shape::Round});
             // After a 0.04 s gap a short rising sine answers it, like a bubble popping back up.
             b.add(Tone{.start = 0.24,
                        .dur = 0.12,
                        .f0 = 300 * v.k,
                        .f1 = 700 * v.k,
                        .amp = 0.45,
                        .attack = 0.005,
                        .release = 0.05});
         }},
        {"soundclick", 0.13,
         [](Buffer& b, const Voice& v) {
             // The steady pitch with a 0.025 s decay is heard as a tick, not as a note.
             b.add(Tone{.start = 0.005,
                        .dur = 0.11,
                        .f0 = 1250 * v.k,
                        .f1 = 1250 * v.k,
                        .amp = 0.7,
                        .attack = 0.001,
                        .release = 0.03,
                        .decay = 0.025,
                        .shape = Shape::Bell});
             // Ten milliseconds of noise sharpen the onset; the 0.5 ms attack is only about 11
             // samples long.
             b.add(Noise{.start = 0.005,
                         .dur = 0.01,
                         .amp = 0.3,
                         .attack = 0.0005,
                         .release = 0.005,
                         .cutoff = 5000,
                         .seed = 50});
         }},
        {"soundfly", 0.65,
         [](Buffer& b, const Voice& v) {
             // The whoosh comes from the rising noise band; the long attack and release make it
             // swell and pass by.
             b.add(Noise{.start = 0.01,
                         .dur = 0.62,
                         .amp = 0.8,
                         .attack = 0.2,
                         .release = 0.3,
                         .lowHz = 350 * v.k,
                         .highHz = 2600 * v.k,
                         .q = 0.35,
                         .seed = 60});
             // A much quieter tone rises along with the noise and gives the whoosh a hint of
             // pitch.
             b.add(Tone{.start = 0.05,
                        .dur = 0.55,
                        .f0 = 300 * v.k,
                        .f1 = 900 * v.k,
                        .amp = 0.12,
                        .attack = 0.15,
                        .release = 0.25});
         }},
    };
    return defs;
}

}  // namespace

// Renders and saves the sounds one by one and stops at the first file that cannot be written.
// Files saved before that stay on disk although the returned list is empty. The directory must
// already exist, as opening a file does not create it.
QStringList writeSounds(const Look& look, const QString& dir, QString* error) {
    const Voice v = voiceOf(look);
    QStringList written;
    for (const SoundDef& d : sounds()) {
        Buffer b(d.seconds);
        d.make(b, v);
        // Must follow all of make's additions, since it scales the whole mix to a common peak. The
        // amp values therefore set only the balance within one sound, not its loudness against the
        // others.
        b.finish();
        const QString path = QDir(dir).filePath(QString::fromLatin1(d.name) + ".wav");
        if (!b.save(path)) {
            // Callers may pass a null error pointer if they don't need the message.
            if (error) *error = QStringLiteral("cannot write %1").arg(path);
            return {};
        }
        // The list holds paths that include dir, not bare file names.
        written << path;
    }
    return written;
}
