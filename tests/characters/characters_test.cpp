// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the characters that ship with Nestorby as a user's copy of the program would see them:
// the files the build wrote, read back the way the program reads them.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <vector>

// Readable test names and messages for the character parameter.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << s.toStdString();
}

namespace {

// Each name is a folder under NESTORBY_CHARACTERS_DIR and also the parameter of every Character
// test, so adding one puts it through all of those checks at once.
const QStringList kShipped = {"Mossy", "Pepper"};

// Makes a path without checking that it exists. A missing folder shows up later, as a file that
// does not open or a null image.
QDir charDir(const QString& name) {
    return QDir(QStringLiteral(NESTORBY_CHARACTERS_DIR "/") + name);
}

// Counts from 1 to count inclusive, so numbered("egg", 5) is egg1 to egg5 and there is no egg0.
QStringList numbered(const QString& base, int count) {
    QStringList l;
    for (int i = 1; i <= count; ++i) l << base + QString::number(i);
    return l;
}

// The rows the pet animates through; each must be made of distinct frames.
QList<QStringList> petRows() {
    // Six rows of 5, three rows of 10 and the egg row of 5 make 30 + 30 + 5 = 65 frames. They stay
    // grouped by row because frames are only compared within their own row.
    QList<QStringList> rows;
    for (const char* r : {"a", "b", "c", "d", "e", "sleep"}) rows << numbered(r, 5);
    for (const char* r : {"f", "g", "h"}) rows << numbered(r, 10);
    rows << numbered("egg", 5);
    return rows;
}

// The shorter side is held against minSide and the longer against maxSide, both inclusive, so two
// checks cover width and height alike.
struct SizeRule {
    QStringList names;
    int minSide, maxSide;  // both width and height must fall in [min, max]
};

// Game pictures: what each game expects them to be about.
const std::vector<SizeRule>& gameSizes() {
    // Built on the first call and kept until the program ends, so the returned reference and the
    // rules taken from it stay valid in the tests' loops.
    static const std::vector<SizeRule> rules = {
        {numbered("memory", 5), 50, 70},
        {{"gobbles"}, 16, 26},
        {{"northbig", "southbig", "eastbig", "westbig"}, 36, 50},
        {{"northlittle", "southlittle", "eastlittle", "westlittle"}, 10, 18},
        {numbered("pacpet", 3), 32, 48},
        {numbered("food", 5), 50, 70},
        {numbered("monster", 3), 20, 32},
        {{"boom"}, 20, 32},
        {{"centipet", "petboom"}, 34, 48},
        {{"bullet", "mbullet"}, 10, 20},
        {{"dodge"}, 38, 54},
        {numbered("block", 5), 44, 58},
    };
    return rules;
}

// The two stills and the 65 row frames, 67 pictures in all, which must share one canvas. Game
// pictures are left out because they have sizes of their own.
QStringList petPictures() {
    QStringList l = {"standard", "dead"};
    for (const QStringList& r : petRows()) l += r;
    return l;
}

// One egg sound, ten numbered ones and eight named ones: 19 sounds that each character must bring
// as .wav files.
const QStringList kSounds = QStringList{"soundegg"} + numbered("sound", 10) +
                            QStringList{"soundsleep", "soundwhack", "soundyes",   "soundno",
                                        "soundzap",   "soundgulp",  "soundclick", "soundfly"};

// A missing or undecodable file comes back as a null image, so callers check isNull() before
// measuring. The conversion gives every picture the 32-bit layout that changedShare reads through
// QRgb pointers. It also gives every picture an alpha channel, so whether the file itself has one
// must be asked of the unconverted image.
QImage load(const QString& ch, const QString& name) {
    return QImage(charDir(ch).filePath(name + ".png")).convertToFormat(QImage::Format_ARGB32);
}

// Share of pixels that differ noticeably: a frame that barely changes is as bad as a copy.
double changedShare(const QImage& a, const QImage& b) {
    // Different sizes count as wholly changed, which also keeps the reads of b below inside its
    // rows.
    if (a.size() != b.size()) return 1.0;
    qint64 changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // The largest of the four channel differences decides, not their sum: a pixel that
            // moves by 20 in every channel is not counted, one that moves by 25 in blue alone is.
            const int d =
                std::max({std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                          std::abs(qBlue(ra[x]) - qBlue(rb[x])), std::abs(qAlpha(ra[x]) - qAlpha(rb[x]))});
            changed += d > 24;
        }
    }
    return double(changed) / (a.width() * a.height());
}

// How far two images of one size differ, on average per channel and pixel (0 to 255).
double meanDifference(const QImage& a, const QImage& b) {
    // Both images must have the same size, since b is read at a's coordinates. The twin test
    // shrinks the @2x picture to the 1x size before it calls this.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    // The 4.0 stands for the four channels: if only alpha differs, by 40 everywhere, the result is
    // 10.
    return sum / (4.0 * a.width() * a.height());
}

// Sum of squared steps between neighbouring pixels: an edge drawn crisply is one big step, the
// same edge blurred by upscaling is two small ones.
double edgeEnergy(const QImage& image) {
    // A step of 100 adds 10000, while the same edge spread over two steps of 50 adds 2 * 2500 =
    // 5000.
    double sum = 0;
    auto level = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        // Brightness weighted by opacity, plus half the alpha so that a black outline still stands
        // out from transparency. Fully transparent gives 0, opaque black 127.5 and opaque white
        // 382.5.
        return qAlpha(p) * (0.3 * qRed(p) + 0.59 * qGreen(p) + 0.11 * qBlue(p)) / 255.0 + 0.5 * qAlpha(p);
    };
    // Both loops stop one short because each pixel is compared with its right and lower neighbour;
    // the last row and column serve only as neighbours.
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x) {
            const double here = level(x, y);
            sum += std::pow(level(x + 1, y) - here, 2) + std::pow(level(x, y + 1) - here, 2);
        }
    // A plain sum, not divided by the area, so it is only fair to compare images of the same size.
    return sum;
}

// An empty problem means the file was read through to its samples. Otherwise the fields hold only
// what was read before the problem, or zero.
struct Wav {
    QString problem;
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<qint16> samples;
};

// Walks the chunks up to the first data chunk and ignores whatever follows it. Samples are read as
// 16-bit little-endian whatever the fmt chunk says, so the caller has to check format and bits
// itself.
Wav readWav(const QString& path) {
    Wav w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        w.problem = "cannot open";
        return w;
    }
    const QByteArray d = f.readAll();
    // The length comes first: the header is 12 bytes, "RIFF", a 32-bit size and "WAVE", and the
    // size is read right after this check.
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") {
        w.problem = "not a RIFF WAVE file";
        return w;
    }
    // The stored size leaves out the eight bytes of the tag and the size itself, so a file of 1044
    // bytes must say 1036.
    if (qFromLittleEndian<quint32>(d.constData() + 4) + 8 != quint32(d.size())) {
        w.problem = "RIFF size does not match the file";
        return w;
    }
    bool haveFmt = false;
    // A chunk header takes eight bytes. Fewer than that left over ends the walk, and the file is
    // reported as having no data chunk.
    for (int pos = 12; pos + 8 <= d.size();) {
        const QByteArray id = d.mid(pos, 4);
        const quint32 len = qFromLittleEndian<quint32>(d.constData() + pos + 4);
        // Added up in 64 bits, because len can be any unsigned 32-bit value and a narrower sum
        // could wrap and pass. It also makes sure that len fits the int conversion further down.
        if (pos + 8 + qint64(len) > d.size()) {
            w.problem = "chunk runs past the end: " + QString::fromLatin1(id);
            return w;
        }
        const char* body = d.constData() + pos + 8;
        // Format, channels, rate and bits sit at offsets 0, 2, 4 and 14 of the chunk. One shorter
        // than 16 bytes is skipped like an unknown chunk, so the data chunk then reports that no
        // fmt came before it.
        if (id == "fmt " && len >= 16) {
            w.format = qFromLittleEndian<quint16>(body);
            w.channels = qFromLittleEndian<quint16>(body + 2);
            w.rate = int(qFromLittleEndian<quint32>(body + 4));
            w.bits = qFromLittleEndian<quint16>(body + 14);
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt) {
                w.problem = "data before fmt";
                return w;
            }
            // The i + 1 keeps both bytes of a sample inside the chunk: with len 5, samples are
            // read at 0 and 2 and the fifth byte is dropped.
            for (quint32 i = 0; i + 1 < len; i += 2) w.samples.push_back(qFromLittleEndian<qint16>(body + i));
            return w;
        }
        // RIFF pads a chunk of odd length with one byte that its length does not count, so a chunk
        // of 5 moves the position by 8 + 5 + 1 = 14.
        pos += 8 + int(len) + int(len & 1);
    }
    w.problem = "no data chunk";
    return w;
}

// The WCAG contrast ratio, from 1 for equal colours to 1.05 / 0.05 = 21 for black on white. Taking
// the larger and the smaller luminance makes the order of the arguments irrelevant.
double contrast(const QColor& a, const QColor& b) {
    auto lum = [](const QColor& c) {
        // Undoes the sRGB curve, since the luminance weights apply to linear light.
        auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class Character : public ::testing::TestWithParam<QString> {};

TEST_P(Character, PetDatHasTheSeventeenKeysInOrderWithWindowsLineEnds) {
    QFile f(charDir(GetParam()).filePath("pet.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QByteArray all = f.readAll();
    // Must come before chopped(2), which drops two bytes whatever they are. With the last line end
    // gone, the split yields one item per line and no empty one at the end.
    ASSERT_TRUE(all.endsWith("\r\n"));
    const QList<QByteArray> lines = all.chopped(2).split('\n');
    const QStringList keys = {"PetName",  "PetAuthor", "PetDate", "PetDesc",  "PetExt",     "OtherExt",
                              "MaxAge",   "GobblesBG", "DodgeBG", "MemoryBG", "LabrynthBG", "LabrynthFG",
                              "PacPetBG", "PacPetFG",  "WhackBG", "WhackFG",  "CentipetBG"};
    ASSERT_EQ(lines.size(), keys.size());
    QMap<QString, QString> kv;
    static const QRegularExpression hex("^[0-9A-F]{6}$", QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray l = lines[i];
        // Splitting at the line feed leaves a carriage return on every line but the last, which
        // lost its own to chopped(2).
        if (i + 1 < lines.size()) {
            ASSERT_TRUE(l.endsWith('\r')) << "line " << i + 1 << " lacks CR";
            l.chop(1);
        }
        ASSERT_FALSE(l.contains('\r')) << "line " << i + 1;
        const QString line = QString::fromLatin1(l);
        // Keys are matched by position and together with the "=", so a swapped, missing or longer
        // key fails here.
        ASSERT_TRUE(line.startsWith(keys[i] + "=")) << line.toStdString();
        const QString value = line.mid(keys[i].size() + 1);
        kv[keys[i]] = value;
        // Index 7 is GobblesBG, so this covers the ten colour keys at the end. They are written
        // without a "#", which is added when a QColor is made from them below.
        if (i >= 7) {
            EXPECT_TRUE(hex.match(value).hasMatch()) << keys[i].toStdString() << "=" << value.toStdString();
        }
    }
    EXPECT_FALSE(kv["PetName"].isEmpty());
    EXPECT_EQ(kv["PetAuthor"], "Nestorby");
    EXPECT_EQ(kv["PetDate"], "December 2026");
    EXPECT_FALSE(kv["PetDesc"].isEmpty());
    EXPECT_FALSE(kv["PetDesc"].contains(',')) << "a comma would split the description when it is read back";
    EXPECT_EQ(kv["PetExt"], "png");
    EXPECT_EQ(kv["OtherExt"], "png");
    bool ok = false;
    // toInt() gives 0 for text that is not a number, so this fails on such text too; the check of
    // ok then shows what the text was.
    EXPECT_GT(kv["MaxAge"].toInt(&ok), 0);
    EXPECT_TRUE(ok) << kv["MaxAge"].toStdString();

    // Walls and holes are drawn as lines and fills on their game's background: they must show.
    for (const auto& [fg, bg] : {std::pair{"LabrynthFG", "LabrynthBG"}, std::pair{"PacPetFG", "PacPetBG"},
                                 std::pair{"WhackFG", "WhackBG"}}) {
        EXPECT_GE(contrast(QColor("#" + kv[fg]), QColor("#" + kv[bg])), 3.0) << fg << " on " << bg;
    }
}

TEST_P(Character, PetFramesShareTheStandardCanvasAndStayInsideIt) {
    const QImage standard = load(GetParam(), "standard");
    ASSERT_FALSE(standard.isNull());
    EXPECT_GE(standard.width(), 120);
    EXPECT_LE(standard.width(), 180);
    EXPECT_GE(standard.height(), 120);
    EXPECT_LE(standard.height(), 180);

    for (const QString& name : petPictures()) {
        SCOPED_TRACE(name.toStdString());
        const QImage img = load(GetParam(), name);
        ASSERT_FALSE(img.isNull()) << "missing or unreadable";
        EXPECT_EQ(img.size(), standard.size()) << "the pet would jump when this frame shows";
        // Asked of the file as it is, because load() would have added an alpha channel to a
        // picture without one.
        ASSERT_TRUE(QImage(charDir(GetParam()).filePath(name + ".png")).hasAlphaChannel());
        int visible = 0, onEdge = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const int a = qAlpha(img.pixel(x, y));
                // Visible means more than half opaque, while the edge check below already counts
                // alpha above 8, so even the faint rim of a smoothed outline may not touch the
                // border.
                visible += a > 128;
                const bool edge = x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1;
                onEdge += edge && a > 8;
            }
        }
        EXPECT_EQ(onEdge, 0) << "drawing reaches the edge, so part of the pet is cut off";
        EXPECT_GT(visible, img.width() * img.height() / 10) << "hardly anything drawn";
    }

    const QImage preview = load(GetParam(), "preview");
    ASSERT_FALSE(preview.isNull());
    EXPECT_LE(preview.width(), 181);
    EXPECT_LE(preview.height(), 181);
    EXPECT_GE(preview.width(), 80);
}

TEST_P(Character, GamePicturesLoadAtTheirGamesSizes) {
    for (const SizeRule& rule : gameSizes()) {
        for (const QString& name : rule.names) {
            SCOPED_TRACE(name.toStdString());
            const QImage img = load(GetParam(), name);
            ASSERT_FALSE(img.isNull()) << "missing or unreadable";
            EXPECT_GE(std::min(img.width(), img.height()), rule.minSide);
            EXPECT_LE(std::max(img.width(), img.height()), rule.maxSide);
            int visible = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) visible += qAlpha(img.pixel(x, y)) > 128;
            EXPECT_GT(visible, img.width() * img.height() / 8) << "hardly anything drawn";
        }
    }
    // Pictures of one set are told apart by the player, so no two may be the same.
    for (const QStringList& set :
         {numbered("memory", 5), numbered("food", 5), numbered("block", 5), numbered("pacpet", 3),
          numbered("monster", 3), QStringList{"northbig", "southbig", "eastbig", "westbig"}}) {
        // Compares every pair once, ten for a set of five. The images are known to load, as each
        // set's names also appear in the size rules checked above.
        for (int i = 0; i < set.size(); ++i)
            for (int j = i + 1; j < set.size(); ++j)
                EXPECT_GT(changedShare(load(GetParam(), set[i]), load(GetParam(), set[j])), 0.05)
                    << set[i].toStdString() << " vs " << set[j].toStdString();
    }
}

TEST_P(Character, FramesOfEachRowDifferFromOneAnother) {
    for (const QStringList& row : petRows()) {
        std::vector<QImage> frames;
        for (const QString& n : row) {
            frames.push_back(load(GetParam(), n));
            ASSERT_FALSE(frames.back().isNull()) << n.toStdString();
        }
        // All pairs are compared, not just neighbours: 45 for a row of ten. On a 160 by 160 canvas
        // a share of 0.004 is 102.4 pixels, so at least 103 must differ noticeably.
        for (std::size_t i = 0; i < frames.size(); ++i)
            for (std::size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_GT(changedShare(frames[i], frames[j]), 0.004)
                    << row[int(i)].toStdString() << " and " << row[int(j)].toStdString() << " look the same";
    }
}

TEST_P(Character, SoundsArePlainAudibleUnclippedPcm) {
    for (const QString& name : kSounds) {
        SCOPED_TRACE(name.toStdString());
        const Wav w = readWav(charDir(GetParam()).filePath(name + ".wav"));
        ASSERT_TRUE(w.problem.isEmpty()) << w.problem.toStdString();
        EXPECT_EQ(w.format, 1) << "not plain PCM";
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        // Fatal, because the rate is the divisor on the next line.
        ASSERT_GE(w.rate, 8000);
        // One channel means one sample per moment: at 22050 Hz the limits of 0.1 and 1.5 seconds
        // are 2205 and 33075 samples.
        const double seconds = double(w.samples.size()) / w.rate;
        EXPECT_GE(seconds, 0.1);
        EXPECT_LE(seconds, 1.5);
        // The mean and the looks at the first and last sample below all need at least one sample.
        ASSERT_FALSE(w.samples.empty());
        double sum = 0;
        int peak = 0;
        for (qint16 s : w.samples) {
            sum += double(s) * s;
            // Widened to int first, because the magnitude of -32768 does not fit a qint16. Such a
            // sample gives a peak of 32768 and counts as clipped too.
            peak = std::max(peak, std::abs(int(s)));
        }
        const double rms = std::sqrt(sum / w.samples.size());
        EXPECT_GT(rms, 1000.0) << "too quiet to hear over the desktop";
        EXPECT_LT(peak, 32767) << "clipped";
        // Starting or stopping away from zero is an audible click.
        EXPECT_LT(std::abs(int(w.samples.front())), 300);
        EXPECT_LT(std::abs(int(w.samples.back())), 300);
    }
}

// Sharp screens get a twin of every picture with twice the pixels each way. It must be the same
// picture (shrunk back it matches the 1x one) and really drawn at that size: its edges are
// crisper than the 1x picture blown up, which is all an upscaled copy could offer.
TEST_P(Character, EveryPictureHasATwinDrawnAtTwiceTheSize) {
    // Everything a character ships as a picture: 67 for the pet, the preview and 36 for the games.
    QStringList names = petPictures() + QStringList{"preview"};
    for (const SizeRule& rule : gameSizes()) names += rule.names;
    // Added up over all pictures and judged once after the loop, so pictures with more and
    // stronger edges weigh more in the result.
    double twinEdges = 0, blownUpEdges = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage one = load(GetParam(), name);
        const QImage twin = load(GetParam(), name + "@2x");
        ASSERT_FALSE(twin.isNull()) << "no @2x twin";
        // Exactly double, so 160 by 150 needs 320 by 300. Fatal, because the comparisons below
        // rely on the sizes matching.
        ASSERT_EQ(twin.size(), one.size() * 2);
        const QImage shrunk = twin.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Tiny sprites are fitted afresh at each size, so their edges fall a little differently.
        EXPECT_LT(meanDifference(shrunk, one), std::max(one.width(), one.height()) < 32 ? 16.0 : 10.0)
            << "the twin is not the same picture";
        twinEdges += edgeEnergy(twin);
        // Blown up to the twin's size first, so that both sums run over the same number of pixels.
        blownUpEdges += edgeEnergy(one.scaled(twin.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    EXPECT_GT(twinEdges, 1.3 * blownUpEdges);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Character, ::testing::ValuesIn(kShipped.begin(), kShipped.end()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             // The name becomes part of the test's name, where GoogleTest allows
                             // only letters, digits and underscores.
                             return info.param.toStdString();
                         });

TEST(ShippedCharacters, EachLooksAndSoundsLikeItself) {
    // The comparisons below take entries 0 and 1, so a third character has to fail here until they
    // cover it as well.
    ASSERT_EQ(kShipped.size(), 2);
    EXPECT_GT(changedShare(load(kShipped[0], "standard"), load(kShipped[1], "standard")), 0.2);
    for (const QString& name : kSounds) {
        const Wav a = readWav(charDir(kShipped[0]).filePath(name + ".wav"));
        const Wav b = readWav(charDir(kShipped[1]).filePath(name + ".wav"));
        EXPECT_NE(a.samples, b.samples) << name.toStdString() << " is the same for both characters";
    }
}

#ifdef NESTORBY_MAKECHAR
// Two builds from the same sources must ship the same bytes, or packages stop being reproducible.
TEST(ShippedCharacters, DrawingAgainGivesTheSameFiles) {
    // QApplication classes keep a reference to argc and use argv for as long as they live, so both
    // are declared before app and outlive it.
    int argc = 1;
    char name[] = "characters_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess gen;
    gen.start(QStringLiteral(NESTORBY_MAKECHAR),
              {"--source", QStringLiteral(NESTORBY_CHARACTER_SOURCES), "--out", out.path()});
    // Waits up to five minutes instead of the default 30 seconds. It also returns false when the
    // generator could not be started.
    ASSERT_TRUE(gen.waitForFinished(300000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    for (const QString& ch : kShipped) {
        const QDir fresh(QDir(out.path()).filePath(ch));
        // Both listings are sorted by name, so they can be compared directly, and a file that is
        // missing or extra on either side shows up as a difference.
        const QStringList files = charDir(ch).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(fresh.entryList(QDir::Files, QDir::Name), files);
        for (const QString& f : files) {
            QFile a(charDir(ch).filePath(f)), b(fresh.filePath(f));
            ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << f.toStdString();
            // Comparing inside EXPECT_TRUE keeps a failure message short; EXPECT_EQ would print
            // the contents of both files.
            EXPECT_TRUE(a.readAll() == b.readAll())
                << ch.toStdString() << "/" << f.toStdString() << " changed";
        }
    }
}
#endif

}  // namespace
