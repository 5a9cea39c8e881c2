// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Surroundings.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <clocale>
#include <string>

#include "app/PetFrm.h"
#include "support/FakeServices.h"
#include "support/LivingPet.h"

namespace nb::test {
namespace {

// Tests how the program adapts to the machine it starts on: where its own files and the pets live,
// which Qt platform it asks for, which character type it starts in, and that regular expressions
// run without generated code. The folder and platform choices are checked as plain functions of
// their arguments, with throwaway trees where real files matter. The two tests that start in a
// locale work on the process's own environment and C locale, so they save what they set and put it
// back at the end. The last test clicks through the pet window with scripted dialog answers.
void touch(const QString& path) {
    // Opening a file for writing does not create its parent folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A failed ASSERT returns from this helper only; the failure is recorded, but the calling test
    // goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(Surroundings, ProgramFolderBesideTheBinaryOrInstalledUnderShare) {
    struct Case {
        const char* what;
        QStringList files;  // relative to a prefix; a trailing "/" makes a folder
        QString expected;   // relative to the prefix
        bool installed;
    };
    const Case cases[] = {
        {"build tree", {"bin/help.html", "bin/characters/"}, "bin", false},
        {"portable copy with characters only", {"bin/characters/"}, "bin", false},
        {"installed", {"share/nestorby/help.html", "share/nestorby/characters/"}, "share/nestorby", true},
        {"installed, characters only", {"share/nestorby/characters/"}, "share/nestorby", true},
        {"a copy beside the binary wins", {"bin/help.html", "share/nestorby/help.html"}, "bin", false},
        {"nothing anywhere", {"share/other/help.html"}, "bin", false},
    };
    for (const Case& c : cases) {
        QTemporaryDir prefix;
        // Made for every case, so the search starts from an existing folder even when the files
        // lie elsewhere.
        QDir().mkpath(prefix.filePath("bin"));
        for (const QString& f : c.files) {
            if (f.endsWith(u'/'))
                QDir().mkpath(prefix.filePath(f));
            else
                touch(prefix.filePath(f));
        }
        // In the "installed" row the search starts at bin, finds nothing there and ends at
        // share/nestorby. With "nothing anywhere" it falls back to bin and does not count as
        // installed.
        const ProgramFolder found = findProgramFolder(prefix.filePath("bin"));
        // The comparison is by text, so the path must come back in clean form, without a ".." left
        // from stepping out of bin.
        EXPECT_EQ(found.path, QDir::cleanPath(prefix.filePath(c.expected))) << c.what;
        EXPECT_EQ(found.installed, c.installed) << c.what;
    }
}

TEST(Surroundings, PetsGoWhereTheUserCanWrite) {
    const ProgramFolder portable{QStringLiteral("/opt/pet/bin"), false};
    const ProgramFolder installed{QStringLiteral("/usr/share/nestorby"), true};
    const QString data = QStringLiteral("/home/ann/.local/share");
    // The flag tells whether the program folder can be written to; only then does a portable copy
    // keep its pets beside itself.
    EXPECT_EQ(petsFolder(portable, true, data), "/opt/pet/bin");
    EXPECT_EQ(petsFolder(portable, false, data), "/home/ann/.local/share/nestorby/pets");
    // Even root, who can write there, keeps pets out of the package manager's folders.
    EXPECT_EQ(petsFolder(installed, true, data), "/home/ann/.local/share/nestorby/pets");

    EXPECT_EQ(dataHome(QStringLiteral("/data/ann/"), QStringLiteral("/home/ann")), "/data/ann");
    EXPECT_EQ(dataHome(QString(), QStringLiteral("/home/ann")), "/home/ann/.local/share");
    // A relative XDG_DATA_HOME is invalid and ignored.
    EXPECT_EQ(dataHome(QStringLiteral("rel/data"), QStringLiteral("/home/ann")), "/home/ann/.local/share");
}

TEST(Surroundings, WaylandSessionsTalkToXWaylandWhenThereIsOne) {
    struct Case {
        const char *qpa, *wayland, *display, *expected;
    };
    // A platform is named only when the user asked for none and both displays are there. Qt tries
    // the names in order, so wayland remains the fallback if xcb cannot start.
    const Case cases[] = {
        {"", "wayland-0", ":0", "xcb;wayland"},  // Wayland session with XWayland
        {"", "wayland-0", "", ""},               // no X server: native Wayland
        {"", "", ":0", ""},                      // an X session: Qt's own choice
        {"", "", "", ""},
        {"wayland", "wayland-0", ":0", ""},  // the user's choice stands
        {"offscreen", "", ":0", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtPlatformFor(c.qpa, c.wayland, c.display), QByteArray(c.expected))
            << c.qpa << " | " << c.wayland << " | " << c.display;
}

TEST(Surroundings, StartsInAUtf8CharacterTypeWhateverTheLocale) {
    // The order must match the columns of Case::values, since the loops below index both with the
    // same i.
    const char* const variables[] = {"LANG", "LC_ALL", "LC_CTYPE", "LC_MESSAGES"};
    struct Case {
        const char* what;
        const char* values[4];  // LANG, LC_ALL, LC_CTYPE, LC_MESSAGES; null for unset
        const char* messages;   // the messages category as Qt then finds it
        bool changed;           // whether the environment had to change
    };
    // LC_ALL outranks LC_CTYPE and LC_MESSAGES, which outrank LANG. So in the "LC_ALL=C over
    // everything" row LC_ALL cannot stay C if the character type is to be UTF-8, yet the messages
    // must still come out as C although LC_MESSAGES said C.UTF-8.
    const Case cases[] = {
        {"no locale set at all", {nullptr, nullptr, nullptr, nullptr}, "C", true},
        {"LANG=C", {"C", nullptr, nullptr, nullptr}, "C", true},
        {"LANG=POSIX", {"POSIX", nullptr, nullptr, nullptr}, "C", true},
        {"LC_CTYPE=C under a UTF-8 LANG", {"C.UTF-8", nullptr, "C", nullptr}, "C.UTF-8", true},
        {"LC_ALL=C over everything", {"C.UTF-8", "C", "C.UTF-8", "C.UTF-8"}, "C", true},
        {"already UTF-8", {"C.UTF-8", nullptr, nullptr, "C"}, "C", false},
        {"LC_ALL already UTF-8", {"C", "C.UTF-8", nullptr, nullptr}, "C.UTF-8", false},
    };
    // Copied into a string because later setlocale calls may overwrite the buffer the returned
    // pointer refers to.
    const std::string processLocale = std::setlocale(LC_ALL, nullptr);
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing; the restoring loop relies on that difference.
    QByteArray saved[4];
    for (int i = 0; i < 4; ++i) saved[i] = qgetenv(variables[i]);
    for (const Case& c : cases) {
        // Each row sets or clears all four variables, because the call under test may have changed
        // them in the row before.
        for (int i = 0; i < 4; ++i) {
            if (c.values[i])
                qputenv(variables[i], c.values[i]);
            else
                qunsetenv(variables[i]);
        }
        // Has to come before setlocale with "", which reads the environment as it is at that
        // moment.
        chooseUtf8CharacterType();
        bool changed = false;
        // A null value becomes a null QByteArray, which compares equal to an empty one, so a
        // variable left unset counts as unchanged.
        for (int i = 0; i < 4; ++i) changed |= qgetenv(variables[i]) != QByteArray(c.values[i]);
        EXPECT_EQ(changed, c.changed) << c.what;
        // As Qt then sets up its locale.
        ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << c.what;
        // nl_langinfo reports on the locale now in force, not on the environment, so it follows
        // the setlocale call.
        EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8") << c.what;
        EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), c.messages) << c.what;
    }
    for (int i = 0; i < 4; ++i) {
        if (saved[i].isNull())
            qunsetenv(variables[i]);
        else
            qputenv(variables[i], saved[i]);
    }
    std::setlocale(LC_ALL, processLocale.c_str());
}

TEST(Surroundings, ALocaleTheSystemLacksStillGetsAUtf8CharacterType) {
    const std::string processLocale = std::setlocale(LC_ALL, nullptr);
    const QByteArray savedLang = qgetenv("LANG"), savedAll = qgetenv("LC_ALL"),
                     savedType = qgetenv("LC_CTYPE");
    // Starting from C makes sure that a UTF-8 character type found later is not left over from the
    // process's earlier locale.
    std::setlocale(LC_ALL, "C");
    // Either of these would outrank LANG for the character type and hide the missing locale.
    qunsetenv("LC_ALL");
    qunsetenv("LC_CTYPE");
    qputenv("LANG", "zz_ZZ.UTF-8");  // a language no system has a locale for
    chooseUtf8CharacterType();
    // Qt's own setting up fails on the missing locale and keeps the character type chosen here.
    EXPECT_EQ(std::setlocale(LC_ALL, ""), nullptr);
    // A failed setlocale leaves the locale as it was, so UTF-8 here can only come from
    // chooseUtf8CharacterType.
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    EXPECT_EQ(qgetenv("LANG"), "zz_ZZ.UTF-8");  // the language the texts are looked up in

    auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("LANG", savedLang);
    restore("LC_ALL", savedAll);
    restore("LC_CTYPE", savedType);
    std::setlocale(LC_ALL, processLocale.c_str());
}

TEST(Surroundings, Utf8TwinOfALocaleName) {
    EXPECT_EQ(utf8LocaleName("C"), "C.UTF-8");
    // Both the old character set and the modifier after the at sign are dropped before UTF-8 is
    // put on.
    EXPECT_EQ(utf8LocaleName("de_DE.ISO-8859-15@euro"), "de_DE.UTF-8");
    EXPECT_EQ(utf8LocaleName("sr_RS@latin"), "sr_RS.UTF-8");
    EXPECT_EQ(utf8LocaleName("en_GB"), "en_GB.UTF-8");
}

// Blocks of anonymous memory that hold code: what a regular expression compiled to machine code
// lives in.
int anonymousCodeBlocks() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Minus one marks a failed read, which the caller's check for at least zero turns into a test
    // failure.
    if (!maps.open(QIODevice::ReadOnly)) return -1;
    int blocks = 0;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // Collapsing the padding keeps the fields countable: "7f00-7f10 rwxp 00000000 00:00 0"
        // gives five, while a mapped file or a named area such as [vdso] has a sixth.
        const QList<QByteArray> fields = line.simplified().split(' ');
        // address, permissions, offset, device, inode and, for a file, its path
        if (fields.size() == 5 && fields[1].contains('x') && fields[4] == "0") ++blocks;
    }
    return blocks;
}

TEST(Surroundings, RegularExpressionsAreMatchedWithoutCompilingCode) {
    // The file dialog's own filter pattern, matched as often as a folder's names are.
    interpretRegularExpressions();
    // Counted before the first pattern exists, so any block that matching adds shows up as a
    // difference at the end.
    const int before = anonymousCodeBlocks();
    ASSERT_GE(before, 0);
    const QRegularExpression filter(
        QStringLiteral("^(.*)\\(([a-zA-Z0-9_.,*? +;#\\-\\[\\]@\\{\\}/!<>\\$%&=^~:\\|]*)\\)$"));
    for (int i = 0; i < 20; ++i) {
        const QRegularExpressionMatch m = filter.match(QStringLiteral("Pet Files (*.pet)"));
        ASSERT_TRUE(m.hasMatch());
        // The first group takes "Pet Files " and the second what stands between the brackets.
        EXPECT_EQ(m.captured(2), "*.pet");
    }
    const QRegularExpression pet = QRegularExpression::fromWildcard(QStringLiteral("*.pet"));
    EXPECT_TRUE(pet.match(QStringLiteral("rex.pet")).hasMatch());
    EXPECT_FALSE(pet.match(QStringLiteral("rex.dat")).hasMatch());
    EXPECT_EQ(anonymousCodeBlocks(), before);
}

TEST(Surroundings, SaveAndLoadOpenInThePetsFolderMadeWhenFirstNeeded) {
    Fixture f;
    const QString pets = f.dir.filePath(QStringLiteral("data/nestorby/pets"));
    // Set before the window is first asked for, whose file dialog then starts in this folder.
    f.services.petsDir = pets;
    EXPECT_EQ(f.pet().PetDog.initDir, pets);

    LivingPet living;
    living.pet().PetsName.setCaption(QStringLiteral("Rex"));
    const QString folder = living.dir.filePath(QStringLiteral("data/nestorby/pets"));
    living.pet().PetDog.initDir = folder;
    // An answer without a file: the folder has to be there for the dialog itself, not as a
    // by-product of writing a pet.
    living.dialogs.files.push_back(std::nullopt);
    living.pet().SavePet_Click();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    ASSERT_EQ(living.dialogs.fileFolders.size(), 1);
    EXPECT_EQ(living.dialogs.fileFolders.back(), folder);

    // Without this, loading would find the folder that saving had made and prove nothing.
    QDir(folder).removeRecursively();
    living.dialogs.files.push_back(std::nullopt);
    living.dialogs.answers.push_back(MsgAnswer::No);  // no saving before loading
    living.pet().LoadPet_Click();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(living.dialogs.fileFolders.back(), folder);
}

}  // namespace
}  // namespace nb::test
