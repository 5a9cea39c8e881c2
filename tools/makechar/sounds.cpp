// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sounds.h"

#include "synth.h"

#include <QDir>
#include <functional>

using namespace synth;

namespace {

// How the voice is coloured: the frog is round and wet (a falling "plop" at every onset), the
// fox is bright and reedy with a breathy edge.
struct Voice {
    double p;          // home pitch
    double k;          // game sounds are transposed by this
    Shape shape;
    double plop;
    double breath;     // amount of air noise mixed into voice sounds
    bool frog;
};

Voice voiceOf(const Look& look)
{
    if (look.voice == "round")
        return {look.pitch, 0.82, Shape::Round, 0.35, 0.0, true};
    return {look.pitch, 1.12, Shape::Reed, 0.0, 0.06, false};
}

Tone note(const Voice& v, double start, double dur, double f0, double f1, double amp = 0.5)
{
    Tone t;
    t.start = start;
    t.dur = dur;
    t.f0 = f0;
    t.f1 = f1;
    t.amp = amp;
    t.shape = v.shape;
    t.plop = v.plop;
    t.attack = std::min(0.015, dur / 4);
    t.release = std::min(0.05, dur / 3);
    return t;
}

void breath(Buffer& b, const Voice& v, double start, double dur, double centre, quint64 seed)
{
    if (v.breath <= 0)
        return;
    Noise n;
    n.start = start;
    n.dur = dur;
    n.amp = v.breath;
    n.lowHz = centre;
    n.highHz = centre * 1.2;
    n.q = 0.5;
    n.attack = 0.01;
    n.release = dur / 2;
    n.seed = seed;
    b.add(n);
}

using Maker = std::function<void(Buffer&, const Voice&)>;

struct SoundDef {
    const char* name;
    double seconds;
    Maker make;
};

const std::vector<SoundDef>& sounds()
{
    static const std::vector<SoundDef> defs = {
        {"soundegg", 0.75,
         [](Buffer& b, const Voice& v) {
             // Three little shell cracks, then a tiny chime as the pet appears.
             for (int i = 0; i < 3; ++i) {
                 Noise n;
                 n.start = 0.02 + i * 0.11;
                 n.dur = 0.05;
                 n.amp = 0.45;
                 n.lowHz = (1800 + 500 * i) * v.k;
                 n.highHz = (1200 + 400 * i) * v.k;
                 n.q = 0.4;
                 n.attack = 0.002;
                 n.decay = 0.015;
                 n.seed = 10 + i + quint64(v.p);
                 b.add(n);
             }
             // A rising sparkle of three bell notes: the pet is out.
             const double steps[] = {2.0, 2.52, 3.0};
             for (int i = 0; i < 3; ++i) {
                 Tone t = note(v, 0.36 + i * 0.08, 0.3, v.p * steps[i] * v.k, v.p * steps[i] * v.k, 0.5);
                 t.shape = Shape::Bell;
                 t.plop = 0;
                 t.attack = 0.004;
                 t.decay = 0.12;
                 b.add(t);
             }
         }},
        {"sound1", 0.25, [](Buffer& b, const Voice& v) { b.add(note(v, 0, 0.22, v.p, v.p * 1.6)); }},
        {"sound2", 0.3,
         [](Buffer& b, const Voice& v) {
             b.add(note(v, 0, 0.26, v.p * 1.7, v.p));
             breath(b, v, 0, 0.1, v.p * 3, 2);
         }},
        {"sound3", 0.36,
         [](Buffer& b, const Voice& v) {
             b.add(note(v, 0, 0.13, v.p * 1.1, v.p * 1.5));
             b.add(note(v, 0.17, 0.16, v.p * 1.35, v.p * 1.9));
         }},
        {"sound4", 0.5,
         [](Buffer& b, const Voice& v) {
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
             t.f1 = v.p * 0.82;
             t.vibHz = 5;
             t.vibSemis = 0.5;
             t.attack = 0.06;
             t.release = 0.2;
             if (v.frog) {
                 t.tremHz = 28;
                 t.tremDepth = 0.6;
             }
             b.add(t);
         }},
        {"sound6", 0.15,
         [](Buffer& b, const Voice& v) {
             Tone t = note(v, 0, 0.13, v.p * 2.2, v.p * 2.7, 0.45);
             t.attack = 0.005;
             b.add(t);
         }},
        {"sound7", 0.55,
         [](Buffer& b, const Voice& v) {
             // A questioning "hm-hm?"
             b.add(note(v, 0, 0.18, v.p, v.p * 1.05));
             b.add(note(v, 0.24, 0.28, v.p * 1.05, v.p * 1.6));
         }},
        {"sound8", 0.45,
         [](Buffer& b, const Voice& v) {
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
             t.attack = 0.05;
             t.release = 0.3;
             t.vibHz = 4;
             t.vibSemis = 0.3;
             b.add(t);
             breath(b, v, 0.1, 0.7, v.p * 2, 9);
         }},
        {"sound10", 0.5,
         [](Buffer& b, const Voice& v) {
             const double steps[] = {1.0, 1.26, 1.5};
             for (int i = 0; i < 3; ++i)
                 b.add(note(v, i * 0.13, i == 2 ? 0.3 : 0.15, v.p * steps[i], v.p * steps[i] * (i == 2 ? 1.06 : 1.0)));
         }},
        {"soundsleep", 1.45,
         [](Buffer& b, const Voice& v) {
             // Snore in, whistle out.
             Noise in;
             in.start = 0.02;
             in.dur = 0.75;
             in.amp = 0.55;
             in.cutoff = 500;
             in.attack = 0.3;
             in.release = 0.2;
             in.seed = 33;
             b.add(in);
             Tone rumble;
             rumble.start = 0.05;
             rumble.dur = 0.7;
             rumble.f0 = v.frog ? 80 : 110;
             rumble.f1 = rumble.f0 * 1.1;
             rumble.amp = 0.45;
             rumble.attack = 0.3;
             rumble.release = 0.2;
             rumble.tremHz = 24;
             rumble.tremDepth = 0.8;
             rumble.shape = Shape::Reed;
             b.add(rumble);
             Tone out;
             out.start = 0.85;
             out.dur = 0.55;
             out.f0 = v.p * 2.2;
             out.f1 = v.p * 1.5;
             out.amp = 0.18;
             out.attack = 0.1;
             out.release = 0.25;
             b.add(out);
             Noise air;
             air.start = 0.85;
             air.dur = 0.55;
             air.amp = 0.2;
             air.cutoff = 1500;
             air.attack = 0.1;
             air.release = 0.3;
             air.seed = 34;
             b.add(air);
         }},
        {"soundwhack", 0.28,
         [](Buffer& b, const Voice& v) {
             Tone t;
             t.start = 0.005;
             t.dur = 0.26;
             t.f0 = 190 * v.k;
             t.f1 = 55 * v.k;
             t.amp = 0.9;
             t.attack = 0.002;
             t.release = 0.06;
             t.decay = 0.07;
             b.add(t);
             Noise n;
             n.start = 0.005;
             n.dur = 0.06;
             n.amp = 0.7;
             n.cutoff = 2500;
             n.attack = 0.001;
             n.decay = 0.015;
             n.seed = 40;
             b.add(n);
         }},
        {"soundyes", 0.75,
         [](Buffer& b, const Voice& v) {
             const double notes[] = {523.25, 659.26, 783.99, 1046.5};
             for (int i = 0; i < 4; ++i) {
                 Tone t;
                 t.start = i * 0.1;
                 t.dur = i == 3 ? 0.4 : 0.2;
                 t.f0 = t.f1 = notes[i] * v.k;
                 t.amp = 0.4;
                 t.attack = 0.004;
                 t.release = 0.08;
                 t.decay = i == 3 ? 0.2 : 0.09;
                 t.shape = v.frog ? Shape::Round : Shape::Bell;
                 b.add(t);
             }
         }},
        {"soundno", 1.1,
         [](Buffer& b, const Voice& v) {
             // "Wah, wah, waaah": three steps down, the last one sagging with a slow wobble.
             const double notes[] = {392.0, 369.99, 349.23};
             for (int i = 0; i < 3; ++i) {
                 Tone t;
                 t.start = i * 0.26;
                 t.dur = i == 2 ? 0.55 : 0.24;
                 t.f0 = notes[i] * v.k;
                 t.f1 = i == 2 ? notes[i] * v.k * 0.85 : notes[i] * v.k * 0.97;
                 t.amp = 0.45;
                 t.attack = 0.02;
                 t.release = i == 2 ? 0.2 : 0.06;
                 t.shape = v.frog ? Shape::Round : Shape::Reed;
                 if (i == 2) {
                     t.vibHz = 5;
                     t.vibSemis = 0.4;
                 }
                 b.add(t);
             }
         }},
        {"soundzap", 0.3,
         [](Buffer& b, const Voice& v) {
             Tone t;
             t.dur = 0.27;
             t.f0 = 1800 * v.k;
             t.f1 = 220 * v.k;
             t.amp = 0.5;
             t.attack = 0.003;
             t.release = 0.06;
             t.shape = Shape::Reed;
             t.vibHz = 30;
             t.vibSemis = 0.7;
             b.add(t);
         }},
        {"soundgulp", 0.42,
         [](Buffer& b, const Voice& v) {
             Tone t;
             t.dur = 0.2;
             t.f0 = 220 * v.k;
             t.f1 = 95 * v.k;
             t.amp = 0.6;
             t.attack = 0.01;
             t.release = 0.05;
             t.shape = Shape::Round;
             b.add(t);
             Tone pop;
             pop.start = 0.24;
             pop.dur = 0.12;
             pop.f0 = 300 * v.k;
             pop.f1 = 700 * v.k;
             pop.amp = 0.45;
             pop.attack = 0.005;
             pop.release = 0.05;
             b.add(pop);
         }},
        {"soundclick", 0.13,
         [](Buffer& b, const Voice& v) {
             Tone t;
             t.start = 0.005;
             t.dur = 0.11;
             t.f0 = t.f1 = 1250 * v.k;
             t.amp = 0.7;
             t.attack = 0.001;
             t.release = 0.03;
             t.decay = 0.025;
             t.shape = Shape::Bell;
             b.add(t);
             Noise n;
             n.start = 0.005;
             n.dur = 0.01;
             n.amp = 0.3;
             n.cutoff = 5000;
             n.attack = 0.0005;
             n.release = 0.005;
             n.seed = 50;
             b.add(n);
         }},
        {"soundfly", 0.65,
         [](Buffer& b, const Voice& v) {
             Noise n;
             n.start = 0.01;
             n.dur = 0.62;
             n.amp = 0.8;
             n.lowHz = 350 * v.k;
             n.highHz = 2600 * v.k;
             n.q = 0.35;
             n.attack = 0.2;
             n.release = 0.3;
             n.seed = 60;
             b.add(n);
             Tone t;
             t.start = 0.05;
             t.dur = 0.55;
             t.f0 = 300 * v.k;
             t.f1 = 900 * v.k;
             t.amp = 0.12;
             t.attack = 0.15;
             t.release = 0.25;
             b.add(t);
         }},
    };
    return defs;
}

} // namespace

QStringList writeSounds(const Look& look, const QString& dir, QString* error)
{
    const Voice v = voiceOf(look);
    QStringList written;
    for (const SoundDef& d : sounds()) {
        Buffer b(d.seconds);
        d.make(b, v);
        b.finish();
        const QString path = QDir(dir).filePath(QString::fromLatin1(d.name) + ".wav");
        if (!b.save(path)) {
            if (error)
                *error = QStringLiteral("cannot write %1").arg(path);
            return {};
        }
        written << path;
    }
    return written;
}
