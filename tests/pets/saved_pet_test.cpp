// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <climits>
#include <random>

#include "app/PetFrm.h"
#include "app/Program.h"
#include "pets/DatDialog.h"
#include "pets/NewName.h"
#include "pets/SavedPetFile.h"
#include "pets/StatusBar.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

const QString kLoadFailed =
    QStringLiteral("Error loading character data. Please reinstall character's folder.");
const QString kSaveFailed = QStringLiteral("Error Saving File");
const QString kSaveFirst = QStringLiteral("      Save current pet before loading a new one?");

// Every line gets its own CRLF, the last one too, so two lines "Rex" and "12" give nine bytes. An
// empty last entry therefore leaves a bare line end at the end of the file, which is how a pet
// with an empty sound flag looks on disk.
QByteArray petFile(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// Replaces whatever the file held. A failed ASSERT_TRUE returns from this helper alone, so the
// calling test goes on and fails at its own checks. The file is closed when f goes out of scope,
// so the bytes are on disk before the caller hands the path to the program.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A file that cannot be opened gives the marker text instead of empty bytes, so a missing file and
// an empty one stay distinguishable. fileLines() compares with exactly this marker; change both
// together.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The defaults describe a hatched pet, and the test tables override single fields with designated
// initialisers, which must follow the order of declaration here. The meters stand in the order
// Hungry, Tired, Joy, Healthy, the same order that live() sets and meters() reads back.
struct PetValues {
    QString name = QStringLiteral("Rex");
    QString age = QStringLiteral("12");
    std::array<int, 4> meters{2500, 1830, 640, 100};
    std::array<int, 4> prefs{9, 2, 7, 3};  // Amax, Amin, Smax, Smin
    QString sound = QStringLiteral("Off");
};

// A program beside the test character, which lies in <dir>/Testy.
struct PetFiles : Fixture {
    // Writes the character's folder but brings no pet to life; until live() or a successful load
    // the program shows its start-up window. characterFolder must stay declared before character,
    // because members are initialised in order of declaration and the second is built from the
    // first.
    explicit PetFiles(const QString& folderName = QStringLiteral("Testy"))
        : characterFolder(dir.path() + QStringLiteral("/") + folderName), character(characterFolder + u'/') {
        writeCharacter(characterFolder);
    }
    const QString characterFolder;
    const QString character;  // as the pet keeps it, with its separator

    QString path(const QString& name) const { return dir.path() + QStringLiteral("/") + name; }

    // A pet of the test character comes to life as a new pet does.
    void live(const PetValues& v = {}) {
        // The character has to be loaded before the rest, since p.Standard supplies the picture
        // shown below. If loading fails, the assertion leaves live() early but not the test that
        // called it.
        ASSERT_TRUE(loadCharacter(*this, characterFolder));
        PetFrm& p = pet();
        p.PetsName.setCaption(v.name);
        p.Age.setCaption(v.age);
        p.Hungry.setHeight(v.meters[0]);
        p.Tired.setHeight(v.meters[1]);
        p.Joy.setHeight(v.meters[2]);
        p.Healthy.setHeight(v.meters[3]);
        // Same order as in PetValues::prefs and in prefs(): Amax, Amin, Smax, Smin. A swap in one
        // place would make the comparisons between these arrays check the wrong values.
        p.Amax = v.prefs[0];
        p.Amin = v.prefs[1];
        p.Smax = v.prefs[2];
        p.Smin = v.prefs[3];
        p.Timer4.setTag(v.sound);
        p.Pet.setPicture(p.Standard.picture());
        p.StartLife();
        p.FitWindow();
        // Forgets the windows shown while the character was loaded, so that loadingRan() later
        // speaks only of what the test itself sets off.
        modal.shown.clear();
    }

    // Queues the file dialog's result and then clicks, because the dialog is answered during the
    // click. No value stands for a cancelled dialog. A test that expects the overwrite question
    // has to queue its answer before calling this.
    void save(const std::optional<QString>& chosen) {
        dialogs.files.push_back(chosen);
        pet().SavePet_Click();
    }
    // Chooses a file in the open dialog; the loading window, if it comes, runs its loading.
    void load(const QString& chosen) {
        // The name goes to the end of the queue. When a test answers Yes to the save-first
        // question, the name for that save must already be queued before load() is called, so that
        // the save takes it and the open dialog gets this one.
        dialogs.files.push_back(chosen);
        // A load refused before its loading window leaves its driver unused. Without this,
        // repeated loads on one fixture would pile up drivers from earlier attempts.
        modal.drivers.clear();
        // The driver calls the timer's handler directly in place of waiting for the timer. The
        // cast holds as long as the loading window is the first modal window that a load opens.
        modal.push([](Form& form) { static_cast<StatusBar&>(form).Timer1_Timer(); });
        pet().LoadPet_Click();
    }
    // Any modal window counts, not just the last load's. After one successful load the answer
    // stays true for the life of the fixture unless live() clears the record again.
    bool loadingRan() const { return !modal.shown.empty(); }

    std::array<bool, 4> timers() {
        PetFrm& p = pet();
        return {p.Timer1.enabled(), p.Timer2.enabled(), p.Timer3.enabled(), p.Timer4.enabled()};
    }
    std::array<int, 4> meters() {
        PetFrm& p = pet();
        return {p.Hungry.height(), p.Tired.height(), p.Joy.height(), p.Healthy.height()};
    }
    std::array<int, 4> prefs() {
        PetFrm& p = pet();
        return {p.Amax, p.Amin, p.Smax, p.Smin};
    }
    // Texts joined by "|", so that a failure prints them readably.
    std::string messageTexts() const {
        // Since the whole text is compared, a check on it also pins the number and order of the
        // messages: one message too many adds a "|" and another text.
        QStringList texts;
        for (const ShownMessage& m : dialogs.messages) texts << m.text;
        return texts.join(u'|').toStdString();
    }
    std::string filesIn(const QString& folder) const {
        // Hidden entries are included because temporary save files begin with a dot, so a leftover
        // shows up in the comparison. An empty folder name lists the program's own folder.
        QStringList names =
            QDir(path(folder)).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        // Sorting by case puts capitals before small letters, which is why the expected texts read
        // "Testy|rex.pet" and not the other way round.
        names.sort(Qt::CaseSensitive);
        return names.join(u'|').toStdString();
    }
};

// Declared early because expectFailedSaveKeepsTheOldFile() needs it before the loading tests,
// where it is defined.
QStringList whiskers(const QString& character);

constexpr std::array<bool, 4> kRunning{true, true, true, true};
constexpr std::array<bool, 4> kStopped{false, false, false, false};

// Saves with one program and loads with a second one, so nothing can survive in memory: whatever
// the second pet shows came from the file or from the character's folder named in it.
TEST(SavePet, RoundTripBringsBackTheSamePet) {
    struct Case {
        PetValues pet;
        QString folder = QStringLiteral("Testy");
    };
    const Case cases[] = {
        {},
        {{.name = QStringLiteral("Rex, the Third"), .sound = QStringLiteral("On")}},  // quoted on disk
        {{.name = QStringLiteral("Zoë"),
          .age = QStringLiteral("0"),
          .meters = {1500, 1500, 1500, 1500},
          .sound = QString()}},                         // an egg: its care buttons stay off
        {{}, QStringLiteral("Frogs, old")},             // a folder with a comma is quoted too
        {{.name = QStringLiteral(" Rex")}},             // quoted, or the blank would be skipped
        {{.name = QStringLiteral("Rex \"the\" one")}},  // quotes inside an unquoted line are plain text
        // Texts as a hand-edited file may hold them come back as they were: an age that only
        // reads as 0 is no egg, and a sound flag that is neither "On" nor "Off" stays itself.
        {{.age = QStringLiteral("00"), .sound = QStringLiteral("off")}},
    };
    for (const Case& k : cases) {
        const PetValues& c = k.pet;
        SCOPED_TRACE((c.name + u' ' + k.folder).toStdString());
        // This fixture has to outlive the second one in each pass. Its folder holds both the saved
        // file and the character that the file points to, and the load reads them from there.
        PetFiles saver(k.folder);
        saver.live(c);
        // Chosen without an extension on purpose; the load below asks for "rex.pet", so the pass
        // also depends on the extension being added.
        saver.save(saver.path(QStringLiteral("rex")));
        ASSERT_TRUE(saver.dialogs.messages.empty());

        PetFiles f;  // a fresh program
        f.load(saver.path(QStringLiteral("rex.pet")));
        PetFrm& p = f.pet();
        EXPECT_TRUE(f.dialogs.messages.empty());
        EXPECT_EQ(p.PetsName.caption(), c.name);
        EXPECT_EQ(p.Age.caption(), c.age);
        EXPECT_EQ(f.meters(), c.meters);
        EXPECT_EQ(f.prefs(), c.prefs);
        EXPECT_EQ(p.Timer4.tag(), c.sound);
        EXPECT_EQ(p.PetDir.caption(), saver.character);
        EXPECT_EQ(p.Age.tag(), "100");  // the character's maximum age, read again from its folder
        // Compares the text and not the number, just as the case with the age "00" needs: it reads
        // as 0, yet its care buttons must be on.
        const bool hatched = c.age != "0";
        EXPECT_EQ(p.Food.enabled(), hatched);
        EXPECT_EQ(p.Sleep.enabled(), hatched);
        EXPECT_EQ(p.Happy.enabled(), hatched);
        EXPECT_EQ(p.Health.enabled(), hatched);
        EXPECT_TRUE(p.Edit.enabled());
        EXPECT_EQ(f.timers(), kRunning);
        // 50 is the interval a loaded pet starts with. Other tests set 1234 beforehand and use the
        // difference to tell whether a pet was really replaced.
        EXPECT_EQ(p.Timer3.interval(), 50);
        EXPECT_TRUE(p.Pet.picture() == p.Standard.picture());
        EXPECT_EQ(p.Border.width(), p.Pet.width() + 300);  // fitted around the new picture
        EXPECT_FALSE(f.program->hasDatDialog());           // the chooser is never made for it
    }
}

// Pins the exact bytes of the format: name, age, four meters, the character's folder with its
// separator, four preferences and the sound flag. Numbers carry a blank on both sides. With an
// empty flag the file ends in two line ends, and dropping the last one would leave eleven lines,
// too few to load.
TEST(SavePet, WritesTwelveCrLfLines) {
    struct Case {
        PetValues pet;
        QString firstLine;
    };
    const Case cases[] = {
        {{.sound = QString()}, QStringLiteral("Rex")},
        {{.name = QStringLiteral("Rex, Jr"), .sound = QString()}, QStringLiteral("\"Rex, Jr\"")},
    };
    for (const Case& c : cases) {
        PetFiles f;
        f.live(c.pet);
        f.save(f.path(QStringLiteral("rex.pet")));
        EXPECT_EQ(readFile(f.path(QStringLiteral("rex.pet"))),
                  petFile({c.firstLine, "12", " 2500 ", " 1830 ", " 640 ", " 100 ", f.character, " 9 ", " 2 ",
                           " 7 ", " 3 ", ""}));
        // The same dialog serves saving and loading: its filter, and the program's folder.
        EXPECT_EQ(f.dialogs.fileFilters, QStringList{"Pet Files (*.pet)|*.pet"});
        // A list with one entry also proves that the dialog was opened once for one save.
        EXPECT_EQ(f.dialogs.fileFolders, QStringList{f.dir.path()});
        EXPECT_EQ(f.timers(), kRunning);
    }
}

// ".pet" is added unless the name already ends in it, whatever its case: "X.PET" stays as it is,
// while "a.pet.txt" becomes "a.pet.txt.pet" because only the end of the name counts.
TEST(SavePet, ExtensionRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"mypet", "mypet.pet"},
        {"X.PET", "X.PET"},
        {"name.txt", "name.txt.pet"},
        {"a.pet.txt", "a.pet.txt.pet"},
    };
    for (const auto& [chosen, written] : cases) {
        PetFiles f;
        f.live();
        // A folder of its own keeps the test character out of the listing, so the written file
        // must be the single entry found there.
        QDir().mkpath(f.path(QStringLiteral("out")));
        f.save(f.path(QStringLiteral("out/")) + QString::fromUtf8(chosen));
        EXPECT_EQ(f.filesIn(QStringLiteral("out")), written) << chosen;
    }
}

TEST(SavePet, OverwriteQuestionAndItsAnswers) {
    struct Case {
        const char* existing;
        std::optional<MsgAnswer> answer;  // none: no question is expected
        bool overwritten;
    };
    const Case cases[] = {
        {"Old\r\n", MsgAnswer::Yes, true},
        {"Old\r\n", MsgAnswer::No, false},
        {"", std::nullopt, true},  // an empty file counts as no file
    };
    for (const Case& c : cases) {
        // -1 in the trace means that no question is expected, as for the empty file.
        SCOPED_TRACE(testing::Message() << '"' << c.existing << "\" " << (c.answer ? int(*c.answer) : -1));
        PetFiles f;
        f.live();
        const QString target = f.path(QStringLiteral("rex.pet"));
        writeFile(target, c.existing);
        // Must be queued before the save, since the question is asked while SavePet_Click() is
        // still running.
        if (c.answer) f.dialogs.answers.push_back(*c.answer);
        f.save(target);

        if (c.answer) {
            ASSERT_EQ(f.dialogs.messages.size(), 1u);
            EXPECT_EQ(f.dialogs.messages[0].text, "          Overwrite existing file?");
            EXPECT_EQ(f.dialogs.messages[0].buttons, MsgButtons::YesNo);
            EXPECT_EQ(f.dialogs.messages[0].title, "Overwrite?");
        } else {
            EXPECT_TRUE(f.dialogs.messages.empty());
        }
        // The old content starts with "Old" and a saved pet with its name and age, so the first
        // two lines are enough to tell which of them is on disk.
        EXPECT_EQ(readFile(target).startsWith("Rex\r\n12\r\n"), c.overwritten);
        if (!c.overwritten) {
            EXPECT_EQ(readFile(target), c.existing);
        }
        EXPECT_EQ(f.timers(), kRunning);
        EXPECT_EQ(f.filesIn(QString()), "Testy|rex.pet");  // no stray temporary file
    }
}

TEST(SavePet, CancelledDialogWritesNothingAndSaysNothing) {
    PetFiles f;
    f.live();
    // An interval unlike the 50 that a load sets. The check at the end thus notices a cancelled
    // dialog that restarts the pet's movement instead of leaving the pause as it was.
    f.pet().Timer3.setInterval(1234);  // an idle pause under way
    f.save(std::nullopt);
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(f.filesIn(QString()), "Testy");
    EXPECT_EQ(f.timers(), kRunning);
    EXPECT_EQ(f.pet().Timer3.interval(), 1234);
}

// Both halves click directly rather than through save(), because no dialog may open. The empty
// list of filters proves that, since each opened file dialog records its filter.
TEST(SavePet, OnlyALivingPetIsSaved) {
    PetFiles none;  // the start-up window
    none.pet().SavePet_Click();
    EXPECT_TRUE(none.dialogs.fileFilters.isEmpty());

    PetFiles dead;
    dead.live();
    // Builds the dead state by hand from stopped timers and the Dead picture. The timers must also
    // still be stopped after the click: a refused save may not start them again.
    dead.pet().SetTimers(false);
    dead.pet().Pet.setPicture(dead.pet().Dead.picture());
    dead.pet().SavePet_Click();
    EXPECT_TRUE(dead.dialogs.fileFilters.isEmpty());
    EXPECT_EQ(dead.timers(), kStopped);
}

TEST(SavePet, UnwritableTargetKeepsTheOldFileAndSaysSo) {
    // As root every permission is granted, so the targets fail for other reasons.
    const QString longName = QString(251, u'p') + QStringLiteral(".pet");  // no room for a temporary name
    struct Case {
        const char* what;
        QString chosen;
        // prepare runs after the pet has come to life and before the save; it sets up the obstacle
        // and queues any answer needed. intact runs afterwards and checks that what stood there
        // before is still the same.
        std::function<void(PetFiles&)> prepare;
        std::function<void(PetFiles&)> intact;
    };
    const Case cases[] = {
        {"a folder that does not exist", QStringLiteral("missing/rex"), [](PetFiles&) {},
         [](PetFiles& f) { EXPECT_FALSE(QFile::exists(f.path(QStringLiteral("missing")))); }},
        {"a folder under the name", QStringLiteral("rex"),
         [](PetFiles& f) { QDir().mkpath(f.path(QStringLiteral("rex.pet/inside"))); },
         [](PetFiles& f) { EXPECT_TRUE(QDir(f.path(QStringLiteral("rex.pet/inside"))).exists()); }},
        {"an old file whose name leaves no room beside it", longName,
         [&](PetFiles& f) {
             // The name is 251 + 4 = 255 bytes long, the usual limit for one name on Linux. The
             // file itself can thus exist, but a temporary name made by adding to it cannot. As
             // the old file is not empty, the overwrite question comes first and needs its Yes.
             writeFile(f.path(longName), "Old\r\n");
             f.dialogs.answers.push_back(MsgAnswer::Yes);
         },
         [&](PetFiles& f) { EXPECT_EQ(readFile(f.path(longName)), "Old\r\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PetFiles f;
        f.live();
        c.prepare(f);
        f.save(f.path(c.chosen));
        // The last message is checked, not the first, because the case with an old file asks about
        // overwriting before it fails.
        ASSERT_FALSE(f.dialogs.messages.empty());
        EXPECT_EQ(f.dialogs.messages.back().text, kSaveFailed);
        EXPECT_EQ(f.dialogs.messages.back().buttons, MsgButtons::Ok);
        c.intact(f);
        EXPECT_EQ(f.timers(), kRunning);
    }
}

// Saving over an old pet while the disk refuses the new bytes: the old file stays as it was,
// the failure is told, no temporary file is left and the pet lives on.
void expectFailedSaveKeepsTheOldFile(PetFiles& f, const QString& folder, const std::function<void()>& refuse,
                                     const std::function<void()>& allow) {
    // The two callbacks switch the obstacle on and off around the save. The old file and the
    // listing have to be made before refuse(), which would otherwise stop this helper's own
    // writing as well.
    const QString target = folder + QStringLiteral("/rex.pet");
    const QByteArray old = petFile(whiskers(f.character));
    writeFile(target, old);
    // Hidden names are listed too, so that a temporary file left behind by the failed save makes
    // the two listings differ.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    f.dialogs.answers.push_back(MsgAnswer::Yes);  // overwrite
    refuse();
    f.save(target);
    // Lifted before the checks: the filler must be gone before the listings are compared, and a
    // file size limit would also hit test output that is redirected to a file.
    allow();
    // The overwrite question and then the failure. An assertion, because the next line reads the
    // last message.
    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    EXPECT_EQ(f.dialogs.messages.back().text, kSaveFailed);
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(f.timers(), kRunning);
}

TEST(SavePet, WriteRefusedByTheSystemKeepsTheOldFile) {
    // A file size limit makes the system refuse every write past it, as a full disk does.
    PetFiles f;
    f.live();
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it turns
    // into an ordinary failed write that the program can report.
    auto* const previousHandler = signal(SIGXFSZ, SIG_IGN);
    expectFailedSaveKeepsTheOldFile(
        f, f.dir.path(),
        [&] {
            // Lowers the soft limit alone and keeps the hard one, so the process may raise it
            // again without special rights. 16 bytes cannot hold the pet: name and age take 5 + 4
            // = 9 bytes, and the first meter line needs 8 more.
            rlimit small = previous;
            small.rlim_cur = 16;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        },
        [&] { setrlimit(RLIMIT_FSIZE, &previous); });
    // Restored after the limit has been lifted. In the opposite order, a write past the limit
    // could still end the test program.
    signal(SIGXFSZ, previousHandler);
}

TEST(SavePet, FullDiskKeepsTheOldFile) {
    PetFiles f;
    const QString disk = f.path(QStringLiteral("disk"));
    QDir().mkpath(disk);
    // The mount is tried only as root, thanks to the short circuit. Skipping here, before the pet
    // is made, leaves nothing mounted.
    if (geteuid() != 0 || mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small disk needs root";
    f.live();
    expectFailedSaveKeepsTheOldFile(
        f, disk,
        [&] {
            // Fill whatever room is left.
            QFile filler(disk + QStringLiteral("/filler"));
            // Unbuffered, so that each write reaches the disk at once and its result tells whether
            // there was room. With a buffer the loop could go on after the disk is full.
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            // Ends when a block is written in part or not at all; both differ from 4096. The
            // filler stays on the disk until the other callback removes it.
            while (filler.write(block) == block.size()) {
            }
        },
        [&] { QFile::remove(disk + QStringLiteral("/filler")); });
    // With room again, the same save goes through.
    f.dialogs.answers.push_back(MsgAnswer::Yes);
    // The old pet is still there after the failure, so this save asks again and uses up the answer
    // queued just before.
    f.save(disk + QStringLiteral("/rex.pet"));
    EXPECT_TRUE(readFile(disk + QStringLiteral("/rex.pet")).startsWith("Rex\r\n12\r\n"));
    // Has to happen while the fixture still exists, since a folder with a disk mounted on it
    // cannot be removed.
    EXPECT_EQ(umount(QFile::encodeName(disk).constData()), 0);
}

TEST(SavePet, NamesTheFileCannotCarryAreNeverWritten) {
    // Quoted lines cannot hold a quote; such a name would not load again.
    for (const char* name : {"\"Rex", "Rex \"the\" one, too", " \"Rex\""}) {
        // Each name forces quoting, by a leading quote, a comma or a leading blank, and contains a
        // quote as well. The name Rex "the" one in the round trip has neither reason to be quoted
        // and is therefore saved.
        SCOPED_TRACE(name);
        PetFiles f;
        f.live({.name = QString::fromUtf8(name)});
        f.save(f.path(QStringLiteral("rex")));
        // An exact match: the plain failure text, with no question before it and no reason added
        // about the folder.
        EXPECT_EQ(f.messageTexts(), kSaveFailed.toStdString());
        EXPECT_EQ(f.filesIn(QString()), "Testy");
        EXPECT_EQ(f.timers(), kRunning);
    }
}

// A leftover goes only if it belongs to the same target, has the full form of a temporary name
// with six characters at its end, and is old enough not to belong to a save still running. The
// table breaks one of these conditions at a time.
TEST(SavePet, SuccessfulSaveRemovesItsOwnLeftoversOnly) {
    PetFiles f;
    f.live();
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3600);
    struct Leftover {
        const char* name;
        bool old;
        bool removed;
    };
    const Leftover leftovers[] = {
        {".rex.pet.nestorby-Ab12Cd", true, true},     // left by a killed save of this file
        {".rex.pet.nestorby-Zz99Yy", false, false},   // perhaps a save under way
        {".rex.pet.nestorby-Ab12", true, false},      // not a name of ours
        {".other.pet.nestorby-Ab12Cd", true, false},  // another file's
    };
    for (const Leftover& l : leftovers) {
        QFile file(f.path(QString::fromLatin1(l.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("partial");
        // The bytes must be written before the time is set. Data still in the buffer would reach
        // the disk on closing and set the modification time back to now, making the old leftover
        // look fresh.
        file.flush();
        if (l.old) {
            ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
    }
    f.save(f.path(QStringLiteral("rex")));
    EXPECT_TRUE(f.dialogs.messages.empty());
    for (const Leftover& l : leftovers)
        EXPECT_EQ(QFile::exists(f.path(QString::fromLatin1(l.name))), !l.removed) << l.name;
}

// The question's Yes and the file name are both queued beforehand, as one click runs through the
// question, the dialog and the end of the program.
TEST(SavePet, ExitOffersToSaveFirst) {
    PetFiles f;
    f.live();
    f.dialogs.answers.push_back(MsgAnswer::Yes);
    f.dialogs.files.push_back(f.path(QStringLiteral("goodbye")));
    f.pet().Clos_Click();
    EXPECT_TRUE(readFile(f.path(QStringLiteral("goodbye.pet"))).startsWith("Rex\r\n"));
    EXPECT_EQ(f.modal.ended, 1);
}

// A hand-written saved pet of the test character.
QStringList whiskers(const QString& character) {
    // Every value but the folder differs from the defaults in PetValues, so a check on one field
    // can tell a loaded pet from the old one. Tests change single lines by index: 1 is the age, 2
    // to 5 the meters, 6 the folder, 7 to 10 the preferences.
    return {"Whiskers", "7", " 900 ", " 800 ", " 700 ", " 600 ", character, " 4 ", " 3 ", " 6 ", " 2 ", "On"};
}

// Cancel keeps the pet and opens nothing, No loads without saving, and Yes saves first and then
// loads. In all three cases the timers run again at the end.
TEST(LoadPet, SaveFirstQuestion) {
    struct Case {
        MsgAnswer answer;
        bool saves;
        bool loads;
    };
    const Case cases[] = {
        {MsgAnswer::Cancel, false, false}, {MsgAnswer::No, false, true}, {MsgAnswer::Yes, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        PetFiles f;
        f.live();
        writeFile(f.path(QStringLiteral("whiskers.pet")), petFile(whiskers(f.character)));
        f.dialogs.answers.push_back(c.answer);
        // Queued ahead of the name that load() adds, because the save dialog comes before the open
        // dialog.
        if (c.saves) f.dialogs.files.push_back(f.path(QStringLiteral("rex")));
        f.pet().Timer3.setInterval(1234);
        f.load(f.path(QStringLiteral("whiskers.pet")));

        ASSERT_FALSE(f.dialogs.messages.empty());
        EXPECT_EQ(f.dialogs.messages[0].text, kSaveFirst);
        EXPECT_EQ(f.dialogs.messages[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(f.dialogs.messages[0].title, "Save First?");
        EXPECT_EQ(QFile::exists(f.path(QStringLiteral("rex.pet"))), c.saves);
        EXPECT_EQ(f.pet().PetsName.caption(), c.loads ? "Whiskers" : "Rex");
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        EXPECT_EQ(f.prefs(), c.loads ? (std::array<int, 4>{4, 3, 6, 2}) : PetValues{}.prefs);
        EXPECT_EQ(f.pet().Timer3.interval(), c.loads ? 50 : 1234);
        EXPECT_EQ(f.timers(), kRunning);
        EXPECT_EQ(f.loadingRan(), c.loads);
    }
}

TEST(LoadPet, CancelledOpenDialogLeavesThePetAsItWas) {
    for (const bool alive : {true, false}) {
        SCOPED_TRACE(alive);
        PetFiles f;
        if (alive) {
            f.live();
            f.dialogs.answers.push_back(MsgAnswer::No);
        }
        f.dialogs.files.push_back(std::nullopt);
        // Clicks directly, since load() would queue a file name and a driver for a loading window
        // that must not appear here.
        f.pet().LoadPet_Click();
        EXPECT_EQ(f.dialogs.messages.size(), alive ? 1u : 0u);  // only the save-first question
        EXPECT_EQ(f.pet().PetsName.caption(), alive ? "Rex" : "Nestorby");
        EXPECT_EQ(f.timers(), alive ? kRunning : kStopped);
        EXPECT_FALSE(f.loadingRan());
    }
}

TEST(LoadPet, UnreadableFilesLeaveThePetAsItWas) {
    struct Case {
        const char* what;
        std::function<QString(PetFiles&)> make;  // returns the chosen path
    };
    // Makes a builder that writes the bytes under the given name and returns the path. It captures
    // by copy because the returned function is called long after this one has returned. The bytes
    // are computed per fixture, as the character's folder differs each time.
    auto file = [](const char* name, std::function<QByteArray(PetFiles&)> bytes) {
        return [=](PetFiles& f) {
            writeFile(f.path(QString::fromUtf8(name)), bytes(f));
            return f.path(QString::fromUtf8(name));
        };
    };
    const Case cases[] = {
        {"eleven lines",
         file("short.pet", [](PetFiles& f) { return petFile(whiskers(f.character).mid(0, 11)); })},
        {"an empty file", file("empty.pet", [](PetFiles&) { return QByteArray(); })},
        {"a quote that never closes",
         file("quote.pet", [](PetFiles& f) { return "\"" + petFile(whiskers(f.character)); })},
        {"a folder without pet.dat", file("nodat.pet",
                                          [](PetFiles& f) {
                                              // Twelve well-formed lines, except that the folder
                                              // in line seven does not exist. The file itself is
                                              // readable, so the refusal must come from looking
                                              // into that folder before the current pet is
                                              // touched.
                                              QStringList lines = whiskers(f.character);
                                              lines[6] = f.path(QStringLiteral("nowhere/"));
                                              return petFile(lines);
                                          })},
        {"two megabytes without a line end",
         file("huge.pet", [](PetFiles&) { return QByteArray(2 << 20, 'x'); })},
        {"a folder", [](PetFiles& f) { return f.character; }},
        {"a link to an endless device",
         [](PetFiles& f) {
             // Reading from this device never reaches an end. A reader that took the whole file at
             // once would hang or run out of memory, so this passes only if the amount read is
             // bounded or the device is refused.
             const QString link = f.path(QStringLiteral("zero.pet"));
             EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
             return link;
         }},
        {"a pipe nobody writes to",
         [](PetFiles& f) {
             // Opening a pipe for reading normally waits for a writer. As none ever comes, a plain
             // open would block the test forever instead of failing it.
             const QString fifo = f.path(QStringLiteral("pipe.pet"));
             EXPECT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
             return fifo;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PetFiles f;
        f.live();
        const QString chosen = c.make(f);
        f.dialogs.answers.push_back(MsgAnswer::No);
        f.load(chosen);
        // Exactly the question and the refusal, in that order. The pet's own values are then
        // compared with the defaults, to show that the file was rejected before any of it was
        // taken over.
        EXPECT_EQ(f.messageTexts(), (kSaveFirst + u'|' + kLoadFailed).toStdString());
        EXPECT_EQ(f.dialogs.messages.back().buttons, MsgButtons::Ok);
        EXPECT_FALSE(f.loadingRan());
        EXPECT_EQ(f.pet().PetsName.caption(), "Rex");
        EXPECT_EQ(f.prefs(), PetValues{}.prefs);
        EXPECT_EQ(f.pet().Timer4.tag(), "Off");
        EXPECT_EQ(f.timers(), kRunning);
    }
}

TEST(LoadPet, ReadsTheFirstTwelveLines) {
    PetFiles f;
    // Three more lines that would change the name, a number and the sound flag if they were read.
    // The flag must still be "On", from the twelfth line.
    const QStringList extra{"Intruder", " 5 ", "Off"};
    writeFile(f.path(QStringLiteral("long.pet")), petFile(whiskers(f.character) + extra));
    f.load(f.path(QStringLiteral("long.pet")));
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(f.pet().PetsName.caption(), "Whiskers");
    EXPECT_EQ(f.meters(), (std::array<int, 4>{900, 800, 700, 600}));
    EXPECT_EQ(f.pet().Timer4.tag(), "On");
    EXPECT_EQ(f.timers(), kRunning);
}

// Loading does not clamp or reorder: 3000, -50 and an Amax of 2 below an Amin of 9 arrive as
// written. Text that is no number gives 0 and does not make the load fail.
TEST(LoadPet, ValuesOutOfRangeComeBackUnchanged) {
    PetFiles f;
    QStringList lines = whiskers(f.character);
    lines[2] = " 3000 ";
    lines[3] = "-50 ";
    lines[4] = "lots";  // no number: 0
    lines[7] = " 2 ";   // Amax below Amin
    lines[8] = " 9 ";
    writeFile(f.path(QStringLiteral("odd.pet")), petFile(lines));
    f.load(f.path(QStringLiteral("odd.pet")));
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(f.meters(), (std::array<int, 4>{3000, -50, 0, 600}));
    EXPECT_EQ(f.prefs(), (std::array<int, 4>{2, 9, 6, 2}));
    EXPECT_EQ(f.timers(), kRunning);
}

// Loads numbers at and beyond the limits of int and then runs one tick. Those too large for int
// stop at its limits: 99999999999 becomes INT_MAX and -99999999999 becomes INT_MIN. The tick must
// then bring the meters to the listed values without wrapping around.
TEST(LoadPet, ExtremeNumbersNeverOverflowTheTicks) {
    struct Case {
        std::array<const char*, 4> lines;
        bool asleep;
        std::array<int, 4> loaded;
        std::array<int, 4> afterTick;
    };
    // In the first case the pet is awake: Hungry falls by 30, Tired drops from INT_MAX to 2500,
    // and the two negative meters rise to 100. In the second it is asleep: Joy falls by 10 from
    // INT_MAX, and Healthy again rises to 100.
    const Case cases[] = {
        {{" 2147483647 ", " 2147483647 ", "-2147483647 ", "-2147483648 "},
         false,
         {INT_MAX, INT_MAX, -INT_MAX, INT_MIN},
         {INT_MAX - 30, 2500, 100, 100}},
        {{" 99999999999 ", " 2147483647 ", " 2147483647 ", "-99999999999 "},
         true,
         {INT_MAX, INT_MAX, INT_MAX, INT_MIN},
         {INT_MAX - 30, 2500, INT_MAX - 10, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asleep);
        PetFiles f;
        // Fixes the random source, so that the values expected after the tick do not vary from run
        // to run.
        f.random.fallback = 0.5;
        QStringList lines = whiskers(f.character);
        for (int i = 0; i < 4; ++i) lines[2 + i] = QString::fromLatin1(c.lines[i]);
        lines[1] = QStringLiteral("2147483647");
        writeFile(f.path(QStringLiteral("odd.pet")), petFile(lines));
        f.load(f.path(QStringLiteral("odd.pet")));
        PetFrm& p = f.pet();
        EXPECT_EQ(f.meters(), c.loaded);
        // Back to an ordinary age for the tick; the huge one from the file is tested separately
        // below.
        p.Age.setCaption(QStringLiteral("12"));
        if (c.asleep) p.Sleep_Click();
        ASSERT_EQ(p.Asleep(), c.asleep);
        p.show();
        p.Timer2_Timer();
        p.widget()->repaint();  // the meters' bars are drawn as they stand
        EXPECT_EQ(f.meters(), c.afterTick);
        EXPECT_EQ(p.Asleep(), !c.asleep);  // over the rest cap the sleep button is clicked
        // Adding one year to this age would overflow. The expected result is 100, the test
        // character's maximum age.
        p.Age.setCaption(QStringLiteral("2147483647"));
        p.Timer1_Timer();  // the age cannot pass the largest number either
        EXPECT_EQ(p.Age.caption(), "100");
        p.hide();
    }
}

TEST(LoadPet, FailedCharacterLoadingBringsNothingToLife) {
    PetFiles f;
    f.live();
    // Leaves one picture out of the character. The load gets as far as the loading window and
    // fails there, unlike a missing folder, which is refused earlier with the current pet kept.
    writeCharacter(f.path(QStringLiteral("Broken")), {.skip = {QStringLiteral("c3.png")}});
    QStringList lines = whiskers(f.path(QStringLiteral("Broken/")));
    writeFile(f.path(QStringLiteral("broken.pet")), petFile(lines));
    f.dialogs.answers.push_back(MsgAnswer::No);
    f.load(f.path(QStringLiteral("broken.pet")));

    PetFrm& p = f.pet();
    EXPECT_TRUE(f.loadingRan());
    ASSERT_EQ(f.dialogs.messages.size(), 2u);  // the question, then the loading's own message
    EXPECT_NE(f.dialogs.messages[1].text, kLoadFailed);
    // By now the old pet has already been given up, so the window returns to its start-up state as
    // a whole: picture, name, age, stopped timers, disabled buttons and the matching width.
    EXPECT_TRUE(p.Pet.picture() == p.Sun.picture());
    EXPECT_EQ(p.PetsName.caption(), "Nestorby");
    EXPECT_EQ(p.Age.caption(), "0");
    EXPECT_EQ(f.timers(), kStopped);
    for (Image* button : {&p.Food, &p.Sleep, &p.Happy, &p.Health, &p.Edit}) EXPECT_FALSE(button->enabled());
    EXPECT_EQ(p.Border.width(), p.Sun.width() + 300);

    // Nothing to save; a good pet can be loaded at once.
    p.SavePet_Click();
    // The one recorded filter comes from the open dialog of the failed load. The click on save
    // must not have added a second.
    EXPECT_EQ(f.dialogs.fileFilters.size(), 1);
    writeFile(f.path(QStringLiteral("whiskers.pet")), petFile(whiskers(f.character)));
    // No answer is queued, because without a living pet there is no save-first question.
    f.load(f.path(QStringLiteral("whiskers.pet")));
    EXPECT_EQ(p.PetsName.caption(), "Whiskers");
    EXPECT_TRUE(p.Pet.picture() == p.Standard.picture());
    EXPECT_EQ(f.timers(), kRunning);

    // The same failure in a program that never made the chooser.
    PetFiles fresh;
    writeCharacter(fresh.path(QStringLiteral("Broken")), {.skip = {QStringLiteral("c3.png")}});
    writeFile(fresh.path(QStringLiteral("broken.pet")),
              petFile(whiskers(fresh.path(QStringLiteral("Broken/")))));
    fresh.load(fresh.path(QStringLiteral("broken.pet")));
    EXPECT_TRUE(fresh.loadingRan());
    EXPECT_TRUE(fresh.pet().Pet.picture() == fresh.pet().Sun.picture());
    EXPECT_EQ(fresh.timers(), kStopped);
    EXPECT_FALSE(fresh.program->hasDatDialog());
}

TEST(LoadPet, AnyBytesGiveAPetOrTheMessage) {
    PetFiles f;
    const QByteArray good = petFile(whiskers(f.character));
    std::vector<QByteArray> files;
    // Cuts the good file after every third byte, beginning with nothing at all, so cuts fall
    // inside lines, between CR and LF, and at line ends.
    for (qsizetype n = 0; n <= good.size(); n += 3) files.push_back(good.left(n));
    // A fixed seed gives the same damaged files on each run, so a failure can be repeated.
    std::mt19937 gen(7);
    for (int i = 0; i < 60; ++i) {
        QByteArray bytes = good;
        // Changes up to three bytes; the positions may coincide, and a new byte may equal the old
        // one.
        for (int k = 0; k < 3; ++k) bytes[gen() % bytes.size()] = static_cast<char>(gen() % 256);
        files.push_back(bytes);
    }
    const QString path = f.path(QStringLiteral("any.pet"));
    for (const QByteArray& bytes : files) {
        writeFile(path, bytes);
        // Also makes the later check meaningful: running timers must come from this load and not
        // from a pet loaded in an earlier pass.
        f.pet().SetTimers(false);  // no save-first question
        const size_t before = f.dialogs.messages.size();
        f.load(path);
        const bool told = f.dialogs.messages.size() == before + 1;
        const bool lives = f.pet().Timer1.enabled() && f.pet().Pet.picture() == f.pet().Standard.picture();
        // Exactly one of the two must hold. A pet that lives despite a message fails, and so does
        // a file that gives neither a pet nor a word about it.
        EXPECT_NE(told, lives) << bytes.toStdString();
    }
}

// ---- the session's end: the living pet saved unasked ----

// A folder this user may not write in, made where asked: a read-only disk for root, whom no
// permission stops, else a folder without write permission. Its files are written before.
struct ReadOnlyFolder {
    QString path;
    // Stays 0 until the folder is known to be read-only, so ready() tells whether the setup
    // worked, and tests skip if it did not. DialogFolder also uses the value to choose the
    // expected message.
    int error = 0;  // what a write there fails with
    ReadOnlyFolder(const QString& where, const std::function<void()>& fill = {}) : path(where) {
        QDir().mkpath(path);
        if (geteuid() == 0) {
            if (mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=64k") != 0) return;
            if (fill) fill();
            // The disk is mounted writable first, filled, and only then remounted read-only; fill
            // could not write afterwards. If this step fails, the error stays 0 and the destructor
            // still has a disk to unmount.
            if (mount(nullptr, QFile::encodeName(path).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                      nullptr) != 0)
                return;
            error = EROFS;
        } else {
            if (fill) fill();
            if (chmod(QFile::encodeName(path).constData(), 0555) != 0) return;
            error = EACCES;
        }
    }
    ~ReadOnlyFolder() {
        // Covers a finished setup as well as one that stopped between the two mounts. If nothing
        // was mounted at all, the call merely returns an error, which is ignored.
        if (error == EROFS || (geteuid() == 0 && error == 0)) umount(QFile::encodeName(path).constData());
        // Gives write permission back, without which the files inside could not be removed with
        // the test's folder.
        if (error == EACCES) chmod(QFile::encodeName(path).constData(), 0755);
    }
    bool ready() const { return error != 0; }
};

// The pet as its file on the disk says, or an empty list.
QStringList fileLines(const QString& path) {
    // Splitting leaves an empty piece after the last line end, and just that one is dropped: "a",
    // CRLF, CRLF gives "a" and an empty line. Callers read single lines with value(), which
    // returns an empty text when the file is missing or too short.
    const QByteArray bytes = readFile(path);
    if (bytes == "<unreadable>") return {};
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

// Covers the whole way of an unasked save: the pet's file is known from the load, the window's
// close writes to it without a question, and the program ends.
TEST(SessionEnd, TheDesktopsCloseSavesALoadedPetInItsFileAndEndsAtOnce) {
    PetFiles f;
    const QString file = f.path(QStringLiteral("whiskers.pet"));
    writeFile(file, petFile(whiskers(f.character)));
    f.load(file);
    ASSERT_EQ(f.pet().PetsName.caption(), "Whiskers");
    f.pet().Form_KeyDown(Qt::Key_QuoteLeft);  // the age key: 7 becomes 8
    f.pet().Hungry.setHeight(1234);
    EXPECT_FALSE(f.pet().Form_QueryUnload());
    EXPECT_EQ(f.modal.ended, 1);
    EXPECT_TRUE(f.dialogs.messages.empty());
    // All twelve lines are compared, so the test also notices a save that changes anything beyond
    // the age and the first meter.
    QStringList expected = whiskers(f.character);
    expected[1] = QStringLiteral("8");
    expected[2] = QStringLiteral(" 1234 ");
    EXPECT_EQ(fileLines(file), expected);
    EXPECT_EQ(f.filesIn(QString()), "Testy|whiskers.pet");
    // Asked to end again (a signal after the window's close), it writes nothing more.
    f.pet().Hungry.setHeight(999);
    // The second call still counts as an end, but the changed meter of 999 must not reach the
    // file.
    f.pet().EndFromOutside();
    EXPECT_EQ(f.modal.ended, 2);
    EXPECT_EQ(fileLines(file), expected);
}

// Follows the file that belongs to the pet through four events: a load sets it, a save under a new
// name replaces it, a refused load keeps it, and a load that fails half-way clears it. The age is
// changed before each unasked save, so the file that received it can be told.
TEST(SessionEnd, ThePetGoesToTheFileLastSavedOrLoadedInThisRun) {
    PetFiles f;
    const QString loaded = f.path(QStringLiteral("whiskers.pet"));
    writeFile(loaded, petFile(whiskers(f.character)));
    f.load(loaded);
    // Saved under another name afterwards: that file is the pet's now.
    f.save(f.path(QStringLiteral("elsewhere")));
    const QString saved = f.path(QStringLiteral("elsewhere.pet"));
    f.pet().Age.setCaption(QStringLiteral("30"));
    ASSERT_TRUE(f.pet().SaveUnasked());
    EXPECT_EQ(fileLines(saved).value(1), "30");
    EXPECT_EQ(fileLines(loaded).value(1), "7");

    // A file whose character cannot be read leaves the pet as it was, its file too.
    writeFile(f.path(QStringLiteral("unread.pet")), petFile(whiskers(f.path(QStringLiteral("nowhere/")))));
    f.dialogs.answers.push_back(MsgAnswer::No);
    f.load(f.path(QStringLiteral("unread.pet")));
    f.pet().Age.setCaption(QStringLiteral("31"));
    ASSERT_TRUE(f.pet().SaveUnasked());
    EXPECT_EQ(fileLines(saved).value(1), "31");
    // A loading that fails half-way leaves no pet, and nothing is written to any file any more.
    writeCharacter(f.path(QStringLiteral("Broken")), {.skip = {QStringLiteral("c3.png")}});
    writeFile(f.path(QStringLiteral("broken.pet")), petFile(whiskers(f.path(QStringLiteral("Broken/")))));
    f.dialogs.answers.push_back(MsgAnswer::No);
    f.load(f.path(QStringLiteral("broken.pet")));
    ASSERT_EQ(f.pet().PetsName.caption(), "Nestorby");
    f.pet().Age.setCaption(QStringLiteral("32"));
    // The return value says that nothing was written. The ages 31 and 7 below confirm that neither
    // the former file nor the broken one was touched.
    EXPECT_FALSE(f.pet().SaveUnasked());
    EXPECT_EQ(fileLines(saved).value(1), "31");
    EXPECT_EQ(fileLines(f.path(QStringLiteral("broken.pet"))).value(1), "7");
}

TEST(SessionEnd, APetNeverSavedGetsANewFileAfterItsNameNeverOverAnother) {
    struct Case {
        const char* what;
        // A leading "@" makes a link to nowhere, a leading "/" makes a folder, and a plain name
        // makes a file with foreign content.
        QStringList there;  // entries already in the folder
        const char* written;
    };
    const Case cases[] = {
        {"an empty folder", {}, "Rex.pet"},
        {"another pet's file under the name", {"Rex.pet"}, "Rex 2.pet"},
        {"two files and a link that leads nowhere", {"Rex.pet", "Rex 2.pet", "@Rex 3.pet"}, "Rex 4.pet"},
        {"a folder under the name", {"/Rex.pet"}, "Rex 2.pet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PetFiles f;
        f.live();
        const QString pets = f.path(QStringLiteral("pets"));
        // Sends the search for a free name to a folder of its own, where the entries can be
        // counted.
        f.pet().PetDog.initDir = pets;
        QDir().mkpath(pets);
        QStringList before;
        for (const QString& entry : c.there) {
            const QString name = entry.mid(entry.startsWith(u'@') || entry.startsWith(u'/') ? 1 : 0);
            const QString path = pets + u'/' + name;
            // Such a link takes up the name although a plain test for existence, which follows
            // links, reports nothing there. With the first three names occupied, the pet has to
            // end up in "Rex 4.pet".
            if (entry.startsWith(u'@'))
                QFile::link(QStringLiteral("/nonexistent/nestorby"), path);
            else if (entry.startsWith(u'/'))
                QDir().mkpath(path);
            else
                writeFile(path, "someone else's\r\n");
            before << name;
        }
        ASSERT_TRUE(f.pet().SaveUnasked());
        const QString written = pets + u'/' + QString::fromUtf8(c.written);
        EXPECT_EQ(fileLines(written).value(0), "Rex");
        EXPECT_EQ(f.pet().savedFile, written);
        for (const QString& name : before) {
            const QFileInfo old(pets + u'/' + name);
            // Only plain files have content to compare. Folders and links are covered by the count
            // of entries further down.
            if (old.isFile() && !old.isSymLink()) {
                EXPECT_EQ(readFile(old.filePath()), "someone else's\r\n") << name.toStdString();
            }
        }
        // The next end goes to the same file: a pet saved once is not scattered over new names.
        f.pet().Age.setCaption(QStringLiteral("99"));
        ASSERT_TRUE(f.pet().SaveUnasked());
        EXPECT_EQ(fileLines(written).value(1), "99");
        // The System filter is needed for the link that leads nowhere, which Qt would otherwise
        // leave out. Two saves may add just one entry.
        EXPECT_EQ(QDir(pets).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
                  before.size() + 1);
        EXPECT_TRUE(f.dialogs.messages.empty());
    }
}

TEST(SessionEnd, ANewPetIsAPetNeverSavedAnEggToo) {
    PetFiles f;
    f.live();
    f.save(f.path(QStringLiteral("rex")));
    ASSERT_FALSE(f.pet().savedFile.isEmpty());
    // New Pet through the chooser, the loading and the name dialog.
    f.modal.push([&](Form&) {
        f.program->datDialog().Dir1.setPath(f.characterFolder);
        f.program->datDialog().Load_Click();
    });
    f.modal.push([](Form& form) { static_cast<StatusBar&>(form).Timer1_Timer(); });
    f.modal.push([](Form& form) {
        NewName& dialog = static_cast<NewName&>(form);
        dialog.Nam.setText(QStringLiteral("Pip"));
        dialog.Nam_KeyPress(Qt::Key_Return);
    });
    f.pet().NewPet_Click();
    ASSERT_EQ(f.pet().PetsName.caption(), "Pip");
    ASSERT_EQ(f.pet().Age.caption(), "0");
    // The new pet must not inherit the old one's file. Otherwise ending the program would write
    // Pip over Rex in "rex.pet".
    EXPECT_TRUE(f.pet().savedFile.isEmpty());
    f.pet().EndFromOutside();
    EXPECT_EQ(fileLines(f.path(QStringLiteral("Pip.pet"))).mid(0, 2), QStringList({"Pip", "0"}));
    EXPECT_EQ(fileLines(f.path(QStringLiteral("rex.pet"))).value(0), "Rex");
}

TEST(SessionEnd, NoPetOrADeadOneWritesNothing) {
    PetFiles none;
    EXPECT_FALSE(none.pet().Form_QueryUnload());
    EXPECT_EQ(none.modal.ended, 1);
    EXPECT_EQ(none.filesIn(QString()), "Testy");

    PetFiles dead;
    dead.live();
    dead.save(dead.path(QStringLiteral("rex")));
    const QByteArray before = readFile(dead.path(QStringLiteral("rex.pet")));
    // Changed after the save, so that a write by the dead pet would show in the file's bytes.
    dead.pet().Age.setCaption(QStringLiteral("50"));
    dead.pet().Die();
    dead.pet().EndFromOutside();
    EXPECT_EQ(dead.modal.ended, 1);
    EXPECT_EQ(readFile(dead.path(QStringLiteral("rex.pet"))), before);
    EXPECT_EQ(dead.filesIn(QString()), "Testy|rex.pet");
}

TEST(SessionEnd, AFailedWriteKeepsTheOldFileSaysNothingAndStillEnds) {
    PetFiles f;
    f.live();
    const QString folder = f.path(QStringLiteral("locked"));
    const QByteArray old = petFile(whiskers(f.character));
    // The old pet is written by the callback, while the folder can still be written to. The object
    // is declared after the fixture and so destroyed before it, which lifts the lock before the
    // folder is cleaned up.
    const ReadOnlyFolder locked(folder, [&] { writeFile(folder + QStringLiteral("/rex.pet"), old); });
    if (!locked.ready()) GTEST_SKIP() << "could not make a read-only folder";
    // Set directly, because a save through the dialog into this folder would be refused and never
    // make it the pet's file.
    f.pet().savedFile = folder + QStringLiteral("/rex.pet");
    f.pet().EndFromOutside();
    EXPECT_EQ(f.modal.ended, 1);
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(readFile(folder + QStringLiteral("/rex.pet")), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"rex.pet"});
}

// New Pet and Load Pet change the pet piece by piece; an end in the middle saves it as it was.
TEST(SessionEnd, AnEndInTheMiddleOfNewPetOrLoadPetSavesThePetAsItWas) {
    for (const bool loading : {false, true}) {
        SCOPED_TRACE(loading ? "Load Pet" : "New Pet");
        PetFiles f;
        f.live();
        f.save(f.path(QStringLiteral("rex")));
        const QByteArray before = readFile(f.path(QStringLiteral("rex.pet")));
        const QString other = f.path(QStringLiteral("Other"));
        writeCharacter(other);
        writeFile(f.path(QStringLiteral("whiskers.pet")), petFile(whiskers(other + u'/')));
        // The session ends while the loading window is up, the new character's folder and
        // preferences already set.
        const auto endNow = [&f](Form& form) {
            // Ends the session first and finishes the loading afterwards. The rest of the sequence
            // still has to run, because the click that opened the window is waiting for it to
            // close.
            f.pet().EndFromOutside();
            static_cast<StatusBar&>(form).Timer1_Timer();
        };
        if (loading) {
            f.dialogs.answers.push_back(MsgAnswer::No);
            f.dialogs.files.push_back(f.path(QStringLiteral("whiskers.pet")));
            f.modal.push(endNow);
            f.pet().LoadPet_Click();
        } else {
            f.modal.push([&](Form&) {
                f.program->datDialog().Dir1.setPath(other);
                f.program->datDialog().Load_Click();
            });
            f.modal.push(endNow);
            f.modal.push([](Form& form) {
                NewName& dialog = static_cast<NewName&>(form);
                dialog.Nam.setText(QStringLiteral("Pip"));
                dialog.Nam_KeyPress(Qt::Key_Return);
            });
            f.pet().NewPet_Click();
        }
        EXPECT_EQ(f.modal.ended, 1);
        // The same bytes as before, although the new character's folder and preferences were
        // already in place. A save that read the current fields would have mixed the two pets.
        EXPECT_EQ(readFile(f.path(QStringLiteral("rex.pet"))), before);
        // No "Pip.pet" and no temporary file: the interrupted change leaves nothing of the new pet
        // behind.
        EXPECT_EQ(f.filesIn(QString()), "Other|Testy|rex.pet|whiskers.pet");
    }
}

// The stem is built by turning separators, control characters and characters special to some file
// systems into underscores, dropping blanks and dots at both ends, and cutting by bytes. If
// nothing is left, the fallback "Pet" is used.
TEST(PetFileName, ASafeNameInAnyFolderOnAnyDisk) {
    const QString longName = QString(150, QChar(0xe9));                                 // é, two bytes each
    // Doubled, this is 212 bytes. The cut keeps the first 106 and then 94 more letters, 200 in
    // all. Four-byte characters near a limit show the difference between counting bytes and
    // counting characters: 196 + 4 just fits, while 197 + 4 loses the whole character.
    const QString emojis = QString(98, u'a') + QStringLiteral("\U0001F436\U0001F436");  // 98 + 4 + 4 bytes
    const struct {
        QString name, stem;
    } cases[] = {
        {QStringLiteral("Rex"), QStringLiteral("Rex")},
        {QStringLiteral("Zoë"), QStringLiteral("Zoë")},
        {QStringLiteral("../Rex"), QStringLiteral("_Rex")},  // no folder above
        {QStringLiteral("a/b\\c"), QStringLiteral("a_b_c")},
        {QStringLiteral(".Rex"), QStringLiteral("Rex")},  // not hidden
        {QStringLiteral(" . Rex. "), QStringLiteral("Rex")},
        {QStringLiteral("..."), QStringLiteral("Pet")},
        {QStringLiteral("   "), QStringLiteral("Pet")},
        {QString(), QStringLiteral("Pet")},
        {QStringLiteral("R:e*x?<\">|"), QStringLiteral("R_e_x_____")},
        {QStringLiteral("a\tb\x7f") + QChar(0x85), QStringLiteral("a_b__")},
        {longName, QString(100, QChar(0xe9))},            // 200 bytes
        {QString(250, u'a') + u'/', QString(200, u'a')},  // cut before the slash
        {emojis + emojis, emojis + QString(94, u'a')},    // 200 bytes
        {QString(196, u'a') + QStringLiteral("\U0001F436"),
         QString(196, u'a') + QStringLiteral("\U0001F436")},
        {QString(197, u'a') + QStringLiteral("\U0001F436"), QString(197, u'a')},  // never half a character
        {QStringLiteral("x") + QChar(0xd800) + u'y', QStringLiteral("x") + QChar(0xfffd) + u'y'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString stem = petFileStem(c.name, QStringLiteral("Pet"));
        EXPECT_EQ(stem, c.stem);
        // Measured on the encoded name, because file systems limit bytes and not characters.
        EXPECT_LE(QFile::encodeName(stem).size(), kPetFileStemLimit);
    }
    // The first name carries no number; counting starts with 2, after a blank.
    EXPECT_EQ(numberedPetFile(QStringLiteral("Rex"), 1), "Rex.pet");
    EXPECT_EQ(numberedPetFile(QStringLiteral("Rex"), 2), "Rex 2.pet");
    EXPECT_EQ(numberedPetFile(QStringLiteral("Rex"), 10), "Rex 10.pet");
}

// ---- a save always has a folder ----

// The home folder of a test, restored afterwards.
struct Home {
    // Read by the member initialiser, which runs before the constructor's body changes the
    // variable. Objects on the stack are destroyed in reverse order, so a second Home inside the
    // life of the first gives the first one's folder back.
    QByteArray before = qgetenv("HOME");
    explicit Home(const QString& path) { qputenv("HOME", QFile::encodeName(path)); }
    ~Home() { qputenv("HOME", before); }
};

TEST(DialogFolder, WhenThePetsFolderCannotBeMadeTheDialogsOpenAtHomeElseInTheProgramsFolder) {
    PetFiles f;
    f.live();
    const QString home = f.path(QStringLiteral("home"));
    QDir().mkpath(home);
    const Home atHome(home);
    writeFile(f.path(QStringLiteral("afile")), "x");
    QFile::link(f.path(QStringLiteral("nowhere")), f.path(QStringLiteral("dangling")));
    const struct {
        const char* what;
        QString dataHome;
    } cases[] = {
        {"the data folder is a file", f.path(QStringLiteral("afile"))},
        {"the data folder is a link that leads nowhere", f.path(QStringLiteral("dangling"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A path below a file or below a dangling link cannot be created, so the program has to
        // choose another folder.
        f.pet().PetDog.initDir = c.dataHome + QStringLiteral("/nestorby/pets");
        // The record grows with each dialog, so it is emptied to compare just the two dialogs of
        // this pass.
        f.dialogs.fileFolders.clear();
        f.save(std::nullopt);
        f.dialogs.answers.push_back(MsgAnswer::No);
        f.dialogs.files.push_back(std::nullopt);
        f.pet().LoadPet_Click();
        // One entry for the cancelled save dialog and one for the cancelled open dialog.
        EXPECT_EQ(f.dialogs.fileFolders, QStringList({home, home}));
        // A pet never saved goes there too.
        f.pet().savedFile.clear();
        ASSERT_TRUE(f.pet().SaveUnasked());
        EXPECT_EQ(f.pet().savedFile, home + QStringLiteral("/Rex.pet"));
        // Makes the name free again. If the file stayed, the second pass would get "Rex 2.pet" and
        // fail the comparison above.
        QFile::remove(home + QStringLiteral("/Rex.pet"));
    }

    // A home the user may not write in: the program's folder.
    const ReadOnlyFolder lockedHome(f.path(QStringLiteral("locked")));
    if (!lockedHome.ready()) GTEST_SKIP() << "could not make a read-only folder";
    // Takes the place of the first home until the end of the test. The pets folder still points
    // below the dangling link from the last pass, so both earlier choices fail and the program's
    // folder remains.
    const Home locked(lockedHome.path);
    f.dialogs.fileFolders.clear();
    f.save(std::nullopt);
    EXPECT_EQ(f.dialogs.fileFolders, QStringList{f.dir.path()});
}

TEST(DialogFolder, ASaveRefusedForWantOfAccessSaysSo) {
    PetFiles f;
    f.live();
    const ReadOnlyFolder locked(f.path(QStringLiteral("locked")));
    if (!locked.ready()) GTEST_SKIP() << "could not make a read-only folder";
    // The target does not exist yet, so no overwrite question comes and the failure is the single
    // message.
    f.save(locked.path + QStringLiteral("/rex"));
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    // The wording depends on why the folder refuses: as root it is a read-only disk, otherwise a
    // missing permission. The text names the folder and not the file that was chosen in it.
    const QString why = locked.error == EROFS
                            ? QStringLiteral("The folder %1 is on a disk that can only be read.")
                            : QStringLiteral("You are not allowed to write in the folder %1.");
    EXPECT_EQ(f.dialogs.messages[0].text, kSaveFailed + QStringLiteral("\n\n") + why.arg(locked.path));
    EXPECT_EQ(f.dialogs.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(f.timers(), kRunning);
}

}  // namespace
}  // namespace nb::test
