// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "pets/CharacterRecord.h"
#include "pets/FieldReader.h"

namespace nb::test {
namespace {

// Checks how a character's pet.dat is read: FieldReader splits bytes into fields,
// readCharacterRecord cuts seventeen fields into a record, and colourFromText turns a record's
// colour text into a colour. The helpers form a chain: goodLines gives a valid set of lines, a
// test edits a copy, petDat joins it into bytes and read parses those in memory. Only the test of
// the data file itself goes through the disk. A line's position decides which field it fills, so
// edits are made by index.
QStringList fields(const QByteArray& bytes, int max = 100) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    FieldReader reader(buffer);
    QStringList out;
    QString f;
    while (out.size() < max && reader.next(&f)) out << f;
    return out;
}

TEST(FieldReader, FieldRules) {
    struct Case {
        const char* bytes;
        QStringList expected;
    };
    // An empty line counts as an empty field, and a comma before a line end promises one more
    // field, so "a," gives two. Empty input gives no field at all, not one empty field.
    const Case cases[] = {
        {"a,b\r\nc\r\n", {"a", "b", "c"}},
        {"a\nb\rc\r\n\r\nd", {"a", "b", "c", "", "d"}},  // LF, CR and CR LF all end a line
        {"   x,  y\r\n", {"x", "y"}},                    // blanks before a field are skipped
        {"\"one, two\"\r\nthree", {"one, two", "three"}},
        {"\"quoted\" tail,next\r\n", {"quoted", "next"}},  // after the quote, up to the comma is dropped
        {"\"spans\r\nlines\"\r\nafter", {"spans\r\nlines", "after"}},
        {"\"never closed", {"never closed"}},
        {"last without line end", {"last without line end"}},
        {"", {}},
        {"a,\r\n", {"a", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(fields(QByteArray(c.bytes)), c.expected);
    }
}

TEST(FieldReader, AnyBytesEndInFieldsOrTheEnd) {
    QByteArray noise;
    // The largest value, 199999 * 7919 + 15384 = 1,583,807,465, still fits a 32-bit int; a much
    // longer run would overflow.
    for (int i = 0; i < 200000; ++i) noise.append(static_cast<char>((i * 7919 + i / 13) % 256));
    // The cap stands far above the 200,000 bytes, yet it still ends the loop if the reader should
    // return fields without consuming input.
    const QStringList f = fields(noise, 1000000);
    EXPECT_GT(f.size(), 0);
}

QByteArray petDat(const QStringList& lines) {
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

// Seventeen lines in the order the record expects. Tests reach into them by index (0 PetName, 3
// PetDesc, 6 MaxAge, 15 WhackFG), so a line added or moved here changes which field those tests
// edit.
QStringList goodLines() {
    return {"PetName=Pebble",   "PetAuthor=Anonymous", "PetDate=June 2001", "PetDesc=A small grey creature.",
            "PetExt=gif",       "OtherExt=png",        "MaxAge=4320",       "GobblesBG=FF0000",
            "DodgeBG=00FF80",   "MemoryBG=C0C0FF",     "LabrynthBG=000080", "LabrynthFG=FFFF00",
            "PacPetBG=000000",  "PacPetFG=0000FF",     "WhackBG=00A000",    "WhackFG=6B3A1F",
            "CentipetBG=000000"};
}

// Uses the overload that takes an open device, so the checks on the file itself play no part here.
// An empty optional means that the record was refused.
std::optional<CharacterRecord> read(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readCharacterRecord(buffer);
}

TEST(CharacterRecord, ReadsFieldsAndColourTexts) {
    const auto r = read(petDat(goodLines()));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->PetName, "Pebble");
    EXPECT_EQ(r->PetDesc, "A small grey creature.");
    EXPECT_EQ(r->PetExt, "gif");
    EXPECT_EQ(r->OtherExt, "png");
    EXPECT_EQ(r->MaxAge, "4320");
    EXPECT_EQ(r->colours[GobblesBG], "&H0000FF");  // pure red is the number 255
    // The three pairs are reversed: 00 FF 80 becomes 80 FF 00, which puts red in the lowest byte
    // of the number.
    EXPECT_EQ(r->colours[DodgeBG], "&H80FF00");
    EXPECT_EQ(colourFromText(r->colours[GobblesBG]), QColor(255, 0, 0));
    EXPECT_EQ(colourFromText(r->colours[WhackFG]), QColor(0x6B, 0x3A, 0x1F));
}

TEST(CharacterRecord, FailuresAndOddLines) {
    struct Case {
        const char* what;
        // Changes a fresh copy of the good lines, so one case cannot affect the next.
        std::function<void(QStringList&)> edit;
        bool ok;
        std::function<void(const CharacterRecord&)> check;
    };
    // Each field loses as many characters as its key has, "=" included, and fails if it is shorter
    // than that. "PetName" has seven characters where eight are cut, and the piece "grey" has four
    // where PetExt needs seven.
    const Case cases[] = {
        {"a line that is exactly its key gives an empty value", [](QStringList& l) { l[0] = "PetName="; },
         true, [](const CharacterRecord& r) { EXPECT_EQ(r.PetName, ""); }},
        {"a first line of seven characters fails", [](QStringList& l) { l[0] = "PetName"; }, false, {}},
        {"the key is never compared", [](QStringList& l) { l[0] = "12345678Rex"; }, true,
         [](const CharacterRecord& r) { EXPECT_EQ(r.PetName, "Rex"); }},
        {"sixteen lines fail", [](QStringList& l) { l.removeLast(); }, false, {}},
        {"an eighteenth line is not read", [](QStringList& l) { l << "Extra=1"; }, true,
         [](const CharacterRecord& r) { EXPECT_EQ(r.colours[CentipetBG], "&H000000"); }},
        {"an unquoted comma moves every later field down",
         [](QStringList& l) { l[3] = "PetDesc=Small, grey and round"; }, true,
         [](const CharacterRecord& r) {
             EXPECT_EQ(r.PetDesc, "Small");
             // "PetExt=" is seven characters long, so "grey and round" loses "grey an".
             EXPECT_EQ(r.PetExt, "d round");  // the rest of the line, cut by the key length of PetExt
             EXPECT_EQ(r.OtherExt, "f");      // the PetExt line, cut by the longer key of OtherExt
             // "CentipetBG=" cuts eleven characters from "WhackFG=6B3A1F" and leaves "A1F".
             // Reversing the pairs A1 and F gives FA1. The real CentipetBG line is now the
             // eighteenth and goes unread.
             EXPECT_EQ(r.colours[CentipetBG], "&HFA1");  // the WhackFG line, cut the same way
         }},
        {"a split leaving a short piece fails",
         [](QStringList& l) { l[3] = "PetDesc=Small, grey"; },
         false,
         {}},
        {"the same line in quotes reads whole", [](QStringList& l) { l[3] = "\"PetDesc=Small, grey\""; },
         true, [](const CharacterRecord& r) { EXPECT_EQ(r.PetDesc, "Small, grey"); }},
        {"a short colour value keeps what it has", [](QStringList& l) { l[15] = "WhackFG=ABCD"; }, true,
         [](const CharacterRecord& r) { EXPECT_EQ(r.colours[WhackFG], "&HCDAB"); }},
        {"a colour that is only its key gives &H", [](QStringList& l) { l[15] = "WhackFG="; }, true,
         [](const CharacterRecord& r) {
             // The record accepts a colour without digits; the refusal comes only when the text is
             // turned into a colour.
             EXPECT_EQ(r.colours[WhackFG], "&H");
             EXPECT_FALSE(colourFromText(r.colours[WhackFG]));
         }},
        {"a shorter text field fails", [](QStringList& l) { l[6] = "Max"; }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList lines = goodLines();
        c.edit(lines);
        const auto r = read(petDat(lines));
        ASSERT_EQ(r.has_value(), c.ok);
        // Cases that must fail carry an empty check, and calling an empty std::function would
        // throw.
        if (r && c.check) c.check(*r);
    }
}

TEST(CharacterRecord, ColourTexts) {
    EXPECT_FALSE(colourFromText("&HZZ0000"));
    EXPECT_FALSE(colourFromText("&H 12"));
    EXPECT_FALSE(colourFromText("123456"));
    // Lower case and fewer than six digits are accepted: ff is the number 255, which is pure red.
    EXPECT_EQ(colourFromText("&Hff"), QColor(255, 0, 0));
}

TEST(CharacterRecord, OnlyARegularDataFileOfHonestSizeIsRead) {
    QTemporaryDir dir;
    const QByteArray good = petDat(goodLines());
    struct Case {
        const char* what;
        // Creates whatever stands under the name pet.dat. It returns void because the ASSERT
        // macros need that; a failed one leaves only the lambda, not the test.
        std::function<void(const QString& dat)> make;
        bool ok;
    };
    // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so a
    // reader that took either for a plain file would hang instead of failing.
    const Case cases[] = {
        {"a link to a good file",
         [&](const QString& dat) {
             QFile real(dat + ".real");
             ASSERT_TRUE(real.open(QIODevice::WriteOnly));
             real.write(good);
             ASSERT_TRUE(QFile::link(real.fileName(), dat));
         },
         true},
        {"a pipe nobody writes to",
         [](const QString& dat) { ASSERT_EQ(mkfifo(QFile::encodeName(dat).constData(), 0600), 0); }, false},
        {"a link to an endless device",
         [](const QString& dat) { ASSERT_TRUE(QFile::link("/dev/zero", dat)); }, false},
        {"a folder", [](const QString& dat) { ASSERT_TRUE(QDir().mkdir(dat)); }, false},
        {"a good file grown past the limit",
         [&](const QString& dat) {
             QFile file(dat);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(good);
             // The seventeen good lines stay at the front and nothing after them would be parsed,
             // so the size, one byte over the limit, is the only ground for refusal.
             ASSERT_TRUE(file.resize(kCharacterDataLimit + 1));
         },
         false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own folder: a link, pipe or directory cannot be created where the
        // previous case left a pet.dat.
        const QString folder = dir.path() + QStringLiteral("/c%1").arg(n++);
        QDir().mkpath(folder);
        c.make(folder + "/pet.dat");
        QString error;
        EXPECT_EQ(readCharacterRecord(folder, "/", &error).has_value(), c.ok) << error.toStdString();
    }
}

// The root path already ends in a slash, so a second one would double it in the joined file name.
TEST(CharacterRecord, RootFolderNeedsNoSeparator) {
    EXPECT_EQ(slashFor("/"), "");
    EXPECT_EQ(slashFor("/home/pets"), "/");
    EXPECT_EQ(slashFor("/a"), "/");
}

}  // namespace
}  // namespace nb::test
