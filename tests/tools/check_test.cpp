// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "app/media/Picture.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

// Runs the checking tool as a separate process on characters written to a temporary folder, and
// compares its exit status and output. Each test writes a complete character, spoils some of its
// files, and then calls check(). A readable record is printed as 17 lines with the problems after
// them, which is why the tests look at mid(17). Status 0 allows for faulty sounds and twins, 1
// means missing pictures or bad colours, and 2 means that pet.dat could not be used.
struct CheckRun {
    int status;
    QStringList out;
    QString err;
};

CheckRun check(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(NESTORBY_CHECK), args);
    // The time limit turns a tool stuck on a pipe or an endless file into a failed test instead of
    // a hung run.
    EXPECT_TRUE(p.waitForFinished(30000));
    QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    QStringList lines = out.split('\n');
    // The newline that ends the output leaves an empty last piece after the split. Dropping it
    // makes the list size the number of lines, and makes no output at all an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return {p.exitCode(), lines, QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(Check, CompleteCharacterPrintsTheRecord) {
    QTemporaryDir dir;
    writeCharacter(dir.path() + "/c", {.colours = {"FF0000", "00FF80", "C0C0FF", "000080", "FFFF00", "000000",
                                                   "0000FF", "00A000", "1F3A6B", "000000"}});
    const CheckRun r = check({dir.path() + "/c"});
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.out.size(), 17);
    EXPECT_EQ(r.out[0], "PetName\tTesty");
    EXPECT_EQ(r.out[6], "MaxAge\t100");
    // pet.dat holds red, green, blue; the tool prints blue, green, red. So FF0000 comes out as
    // 0000FF, and 00FF80 as 80FF00.
    EXPECT_EQ(r.out[7], "GobblesBG\t&H0000FF");
    EXPECT_EQ(r.out[8], "DodgeBG\t&H80FF00");
    EXPECT_EQ(r.out[15], "WhackFG\t&H6B3A1F");
}

TEST(Check, ReportsEveryProblemInLoadingOrder) {
    QTemporaryDir dir;
    TestCharacter wanted;
    wanted.skip = {"preview.png", "c3.png", "h10.png", "mbullet.png", "soundno.wav"};
    wanted.colours[8] = "";
    wanted.colours[3] = "00GG00";
    writeCharacter(dir.path() + "/c", wanted);
    QFile bad(dir.path() + "/c/egg2.png");  // present but not a picture
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    // Closed before the tool starts, so that the bytes have left the buffer and the other process
    // can read them.
    bad.close();

    const CheckRun r = check({dir.path() + "/c/"});  // a separator at the end changes nothing
    EXPECT_EQ(r.status, 1);
    const QStringList problems = r.out.mid(17);
    EXPECT_EQ(problems, (QStringList{"missing: preview.png", "missing: c3.png", "missing: h10.png",
                                     "missing: egg2.png", "missing: mbullet.png", "bad colour: LabrynthBG",
                                     "bad colour: WhackFG", "missing sound: soundno.wav"}));
}

TEST(Check, MissingSoundsAloneAreNoFailure) {
    QTemporaryDir dir;
    writeCharacter(dir.path() + "/c", {.sounds = false});
    const CheckRun r = check({dir.path() + "/c"});
    EXPECT_EQ(r.status, 0);
    // The record, then one line for each of the 19 sounds.
    EXPECT_EQ(r.out.size(), 17 + 19);
    EXPECT_EQ(r.out.last(), "missing sound: soundfly.wav");
}

// The sounds are read as the program reads them to play: a sound that can never play is named,
// like a missing one, without failing the check, and a pipe in its place does not hold it up.
TEST(Check, NamesSoundsThatCannotPlay) {
    QTemporaryDir dir;
    const QString c = dir.path() + "/c";
    writeCharacter(c, {.skip = {"soundno.wav"}});
    auto replace = [&](const QString& name, const QByteArray& bytes) {
        // The file closes when the lambda ends, so its bytes are on disk before the tool runs.
        QFile f(c + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    replace("sound1.wav", waveFile(0));
    // mkfifo() fails on a name that exists, so the sound has to go first. Nobody writes to this
    // pipe, so a plain blocking open for reading would wait forever.
    ASSERT_TRUE(QFile::remove(c + "/sound2.wav"));
    ASSERT_EQ(mkfifo(QFile::encodeName(c + "/sound2.wav").constData(), 0600), 0);
    replace("sound3.wav", "These are not the sounds you are looking for.\n");

    const CheckRun r = check({c});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.mid(17), (QStringList{"unplayable sound: sound1.wav", "unplayable sound: sound2.wav",
                                          "unplayable sound: sound3.wav", "missing sound: soundno.wav"}));
}

TEST(Check, UnreadableDataFile) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QByteArray bytes;  // empty: no pet.dat at all, or the special file below
        std::function<void(const QString& dat)> special = {};
    };
    // The first case is one line short of the 17 a record has; the second has 17, but the first of
    // them is too short. The noise is given its length of 8 because it starts with a zero byte,
    // which would otherwise end the string at once.
    const Case cases[] = {
        {"no pet.dat", {}},
        {"sixteen lines", QByteArray("a=1\r\n").repeated(16)},
        {"a short name line", QByteArray("PetName\r\n") + QByteArray("xxxxxxxxxxxx\r\n").repeated(16)},
        {"binary noise", QByteArray("\x00\x01\xff\xfe,,\r\x00", 8).repeated(3)},
        // None of these may hold the tool up.
        {"a pipe",
         {},
         [](const QString& dat) { ASSERT_EQ(mkfifo(QFile::encodeName(dat).constData(), 0600), 0); }},
        {"a link to /dev/zero", {}, [](const QString& dat) { ASSERT_TRUE(QFile::link("/dev/zero", dat)); }},
        {"a huge file",
         {},
         [](const QString& dat) {
             QFile f(dat);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // One gibibyte by size only: nothing is written, so file systems that keep holes use
             // hardly any disk space.
             ASSERT_TRUE(f.resize(qint64(1) << 30));
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir.path() + QStringLiteral("/case%1").arg(n++);
        // pet.dat is left out so that its name is free for the pipe or the link, neither of which
        // can be made over an existing file.
        writeCharacter(folder, {.skip = {"pet.dat"}});
        if (c.special) c.special(folder + "/pet.dat");
        if (!c.bytes.isEmpty()) {
            QFile f(folder + "/pet.dat");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        const CheckRun r = check({folder});
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.trimmed().isEmpty());
    }
}

// Twins for sharp screens are optional; one that a loading would pass over is reported, in
// loading order, without failing the check (the character still loads).
TEST(Check, ReportsTwinsTheLoadingWouldPassOver) {
    QTemporaryDir dir;
    const QString c = dir.path() + "/c";
    writeCharacter(c);
    auto twin = [&](const QString& name, QSize size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(c + "/" + name));
    };
    const QSize standard = QImage(c + "/standard.png").size(), a1 = QImage(c + "/a1.png").size();
    twin("standard@2x.png", standard * 2);
    // One pixel too tall, to show that nearly twice the size is not enough.
    twin("a1@2x.png", a1 * 2 + QSize(0, 1));
    // Of the right size by its header, but its pixels are damaged: the loading cannot use it.
    const QSize b1 = QImage(c + "/b1.png").size();
    twin("b1@2x.png", b1 * 2);
    QFile damaged(c + "/b1@2x.png");
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    QByteArray bytes = damaged.readAll();
    const qsizetype pixels = bytes.indexOf("IDAT");
    // Without this check a failed search would give -1, and the change below would hit the file's
    // signature instead.
    ASSERT_GT(pixels, 0);
    // Four bytes of chunk name and two of zlib header come first, so this is the start of the
    // compressed pixels. The XOR changes the byte whatever it was, and the chunk's checksum no
    // longer fits; the size, stored in an earlier chunk, stays right.
    bytes[pixels + 6] = char(bytes[pixels + 6] ^ 0x55);
    // Reading left the position at the end, where a write would append. The length is unchanged,
    // so writing from the start replaces the whole file.
    damaged.seek(0);
    damaged.write(bytes);
    damaged.close();
    QFile broken(c + "/food1@2x.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    const CheckRun r = check({c});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.mid(17), (QStringList{QStringLiteral("wrong size @2x: a1@2x.png is %1x%2, not %3x%4")
                                              .arg(2 * a1.width())
                                              .arg(2 * a1.height() + 1)
                                              .arg(2 * a1.width())
                                              .arg(2 * a1.height()),
                                          "unreadable @2x: b1@2x.png", "unreadable @2x: food1@2x.png"}));

    const QString out = dir.path() + "/sheet2x.png";
    // Twins that cannot be used must not stop the sheet either: the folder still holds all three
    // bad ones.
    const CheckRun sheet = check({"--sheet2x", out, c});
    EXPECT_EQ(sheet.status, 0);
    EXPECT_FALSE(QImage(out).isNull());
}

// Twins too large for what the budget has left are named as the sharp screen's, with the picture
// shown in their place; the character still loads, so the check passes.
TEST(Check, NamesTwinsOverTheBudgetAsTheSharpScreens) {
    QTemporaryDir dir;
    const QString c = dir.path() + "/c";
    writeCharacter(c);
    // One twin as large as a picture may be, read three times: the third is over the budget.
    QImage big(Picture::kMaxSide, Picture::kMaxSide, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    ASSERT_TRUE(big.save(c + "/standard@2x.png"));
    ASSERT_TRUE(QFile::link(c + "/standard@2x.png", c + "/dead@2x.png"));
    ASSERT_TRUE(QFile::link(c + "/standard@2x.png", c + "/a1@2x.png"));
    const CheckRun r = check({c});
    EXPECT_EQ(r.status, 0);
    const QStringList over = r.out.filter("over budget");
    EXPECT_EQ(over, QStringList{"over budget @2x: a1@2x.png (the sharp screen's twin; a sharp screen shows "
                                "a1.png instead)"});
}

TEST(Check, ControlCharactersAreShownEscaped) {
    QTemporaryDir dir;
    writeCharacter(dir.path() + "/c", {.name = QStringLiteral("Re\x1b[2Jx\a\\q\tz"), .sounds = false});
    const CheckRun r = check({dir.path() + "/c"});
    ASSERT_FALSE(r.out.isEmpty());
    // Control characters become \x and two hex digits, and a backslash is doubled so that the two
    // cannot be confused. The tab after PetName stays as it is, since it separates name and value.
    EXPECT_EQ(r.out[0], "PetName\tRe\\x1b[2Jx\\x07\\\\q\\x09z");
}

TEST(Check, ContactSheet) {
    QTemporaryDir dir;
    writeCharacter(dir.path() + "/c");
    const QString out = dir.path() + "/sheet.png";
    const CheckRun r = check({"--sheet", out, dir.path() + "/c"});
    EXPECT_EQ(r.status, 0);
    QImage sheet(out);
    // No test picture is wider than 10 pixels, so a single picture could not pass for a sheet. An
    // image that failed to load has width 0 and fails here too.
    EXPECT_GT(sheet.width(), 200);
    EXPECT_GT(sheet.height(), 200);
}

}  // namespace
}  // namespace nb::test
