// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/PetFrm.h"
#include "app/ui/FormWidget.h"
#include "dialogs/AboutPet.h"
#include "games/Games.h"
#include "games/centipet/ZapFrm.h"
#include "games/gobbles/FeedFrm.h"
#include "games/labyrinth/MazeFrm.h"
#include "games/pacpet/PacFrm.h"
#include "games/whack/WhackFrm.h"
#include "pets/DatDialog.h"
#include "pets/StatusBar.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

// Checks the loading of a character folder into the pet window, the game windows and the status
// bar, then the reading of single pictures. Loading::load runs one loading and notes the bar's
// width as its window hides; at 50 twips a step, that width tells how far the loading got. Texts
// and sound names are set before the pictures of the moves, and colours come last. A failure shows
// this one message and leaves in place what was already set. The picture tests call Picture
// directly, with and without a PictureBudget.
const QString kError = QStringLiteral(
    "Error Loading Character Files. One or more of the required files for the specified character are "
    "missing. Please reinstall the character's files into the original directory and try again.");

struct Loading : Fixture {
    QString folder(const QString& name) { return dir.path() + QStringLiteral("/") + name; }

    // Runs a loading of a folder and returns the bar's width at the moment the window hid.
    int load(const QString& name) {
        StatusBar& bar = program->statusBar();
        // Stays -1 if the window never hides, which no real width can be mistaken for.
        int width = -1;
        // The width has to be caught at this moment, because the bar is back at 0 by the time
        // loadCharacter returns.
        auto connection = QObject::connect(static_cast<FormWidget*>(bar.widget()), &FormWidget::hidden,
                                           [&] { width = bar.Progress.width(); });
        loaded = loadCharacter(*this, folder(name));
        // The lambda holds references to locals of this call, so a connection left in place would
        // write through dangling references at the next hiding.
        QObject::disconnect(connection);
        return width;
    }
    bool loaded = false;
};

TEST(Loading, CompleteLoadingFillsTheBankTheWindowsAndTheBar) {
    Loading f;
    writeCharacter(f.folder("one"), {.name = QStringLiteral("Rex"), .maxAge = QStringLiteral("4320")});
    PetFrm& pet = f.pet();
    // A count of neglected minutes left from an earlier pet. It is set to something other than 0
    // so that the reset checked below can be seen.
    pet.Clock.setTag(QStringLiteral("3"));
    EXPECT_EQ(f.program->statusBar().Progress.width(), 15);

    // A full loading is 68 steps of 50 twips: 68 * 50 = 3400.
    EXPECT_EQ(f.load("one"), 15 + 3400);  // the first loading of a run starts from 15 twips
    ASSERT_TRUE(f.loaded);
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(f.program->statusBar().Progress.width(), 0);
    EXPECT_FALSE(f.program->statusBar().visible());
    EXPECT_FALSE(f.program->statusBar().Timer1.enabled());

    EXPECT_EQ(pet.PetName.caption(), "Rex");
    EXPECT_EQ(pet.Age.tag(), "4320");
    EXPECT_EQ(f.program->aboutPet().MaxAge.caption(), "4320");
    // The stored folder ends with its separator, so file names can be appended directly.
    EXPECT_EQ(pet.PetDir.caption(), f.folder("one") + "/");
    EXPECT_EQ(pet.Clock.tag(), "0");
    EXPECT_TRUE(pet.Edit.enabled());
    EXPECT_FALSE(pet.Food.enabled());
    EXPECT_EQ(pet.SoundSleep.caption(), f.folder("one") + "/soundsleep.wav");
    // The control and its file differ in name: SoundYay plays soundyes.wav.
    EXPECT_EQ(pet.SoundYay.caption(), f.folder("one") + "/soundyes.wav");

    // Every holder got its own picture; shared files are read once per control.
    EXPECT_FALSE(pet.Move10(8).picture().isNull());
    EXPECT_FALSE(pet.Move5(5).picture().isNull());
    EXPECT_FALSE(pet.Egg(4).picture().isNull());
    // Neighbouring frames must differ, or one file copied into every holder would pass the null
    // checks above.
    EXPECT_NE(pet.Move1(0).picture(), pet.Move1(1).picture());
    ZapFrm& zap = f.program->game<ZapFrm>();
    EXPECT_FALSE(zap.MBullet.picture().isNull());
    EXPECT_NE(zap.Monster(0).picture(), zap.Retrieve(0).picture());
    PacFrm& pac = f.program->game<PacFrm>();
    EXPECT_NE(pac.Pet.picture(), pac.N.picture());
    EXPECT_EQ(pac.Pet.picture().widthPx(), pac.N.picture().widthPx());

    EXPECT_EQ(f.program->game<FeedFrm>().backColor(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(f.program->game<WhackFrm>().Shape3.fillColor(), QColor(0x6B, 0x3A, 0x1F));
    EXPECT_EQ(f.program->game<MazeFrm>().H(89).color(), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(pac.Line4.color(), QColor(0, 0, 0xFF));

    // A second loading starts from an empty bar and ends at exactly 3400.
    writeCharacter(f.folder("two"));
    // The first loading left the bar at 0 and not at its initial 15, hence no extra 15 here.
    EXPECT_EQ(f.load("two"), 3400);
}

TEST(Loading, MissingFrameStopsPartWayAndKeepsTheRest) {
    Loading f;
    writeCharacter(f.folder("old"));
    ASSERT_EQ(f.load("old"), 3415);
    PetFrm& pet = f.pet();
    // These are copies of the old pictures, taken before the second loading replaces what the
    // controls hold.
    const Picture oldC3 = pet.Move3(2).picture();
    const Picture oldC1 = pet.Move1(2).picture();
    const Picture oldFood = f.program->game<FeedFrm>().Food.picture();

    // The letter names the row and the digit the frame, counted from 1: c3 belongs to Move3(2), as
    // a3 does to Move1(2).
    writeCharacter(f.folder("new"), {.name = QStringLiteral("Newcomer"), .skip = {QStringLiteral("c3.png")}});
    // The bar started from 0, so a width of 300 means that six steps were finished before the
    // missing file was met.
    EXPECT_EQ(f.load("new"), 6 * 50);
    EXPECT_FALSE(f.loaded);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text, kError);
    EXPECT_EQ(f.dialogs.messages[0].buttons, MsgButtons::Ok);
    // The flag is kept as text in the tag, so the comparison is with the word and not with a bool.
    EXPECT_EQ(f.program->datDialog().Load.tag(), "False");
    EXPECT_EQ(f.program->statusBar().Progress.width(), 0);
    // Done before the failure stays done; the rest keeps the old character.
    EXPECT_EQ(pet.PetName.caption(), "Newcomer");
    EXPECT_EQ(pet.SoundGulp.caption(), f.folder("new") + "/soundgulp.wav");
    // The row of a3 is read before c3 and already shows the new character, while the game windows
    // come later and still show the old one.
    EXPECT_NE(pet.Move1(2).picture(), oldC1);
    EXPECT_EQ(pet.Move3(2).picture(), oldC3);
    EXPECT_EQ(f.program->game<FeedFrm>().Food.picture(), oldFood);
    EXPECT_FALSE(pet.Food.enabled());
}

TEST(Loading, BadColourFailsAfterEveryPicture) {
    Loading f;
    // One colour throughout for the old character, so that any control still showing 111111 is
    // known not to have been reached by the second loading.
    writeCharacter(f.folder("old"), {.colours = {"111111", "111111", "111111", "111111", "111111", "111111",
                                                 "111111", "111111", "111111", "111111"}});
    f.load("old");
    // The ninth value is empty and belongs to WhackFG, the foreground of the whack game. The
    // record still reads, with "&H" as its text, and the loading fails only when it needs the
    // colour.
    writeCharacter(f.folder("new"), {.colours = {"222222", "222222", "222222", "222222", "222222", "222222",
                                                 "222222", "222222", "", "222222"}});
    // One step short of the full 68: 67 * 50 = 3350.
    EXPECT_EQ(f.load("new"), 67 * 50);
    EXPECT_FALSE(f.loaded);
    EXPECT_EQ(f.dialogs.messages.size(), 1u);
    const QColor oldColour(0x11, 0x11, 0x11), newColour(0x22, 0x22, 0x22);
    EXPECT_EQ(f.program->game<FeedFrm>().backColor(), newColour);
    EXPECT_EQ(f.program->game<PacFrm>().backColor(), newColour);
    EXPECT_EQ(f.program->game<PacFrm>().Line1.color(), newColour);
    // Colours are applied one after another, so the whack game ends up mixed: its background is
    // new, but its shapes and the window after it keep the old colour.
    EXPECT_EQ(f.program->game<WhackFrm>().backColor(), newColour);
    EXPECT_EQ(f.program->game<WhackFrm>().Shape1.fillColor(), oldColour);
    EXPECT_EQ(f.program->game<ZapFrm>().backColor(), oldColour);
}

TEST(Loading, MissingSoundsAreOnlyNamed) {
    Loading f;
    writeCharacter(f.folder("quiet"), {.sounds = false});
    f.load("quiet");
    EXPECT_TRUE(f.loaded);
    EXPECT_TRUE(f.dialogs.messages.empty());
    // The path is stored whether or not the file exists; a missing sound is simply not played when
    // its turn comes.
    EXPECT_EQ(f.pet().Sound10.caption(), f.folder("quiet") + "/sound10.wav");
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    // Truncating matters where an existing picture is replaced: otherwise the tail of a longer old
    // file would remain behind the new bytes.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(Loading, HostilePictureFilesEndTheLoadingWithItsMessage) {
    QImage image(6, 5, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QByteArray jpeg = encoded(image, "JPG"), bmp = encoded(image, "BMP");
    struct Case {
        const char* what;
        std::function<void(const QString& picture)> make;  // turns a1.png into the case
    };
    const Case cases[] = {
        {"a pipe nobody writes to",
         [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
        {"a link to an endless device", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); }},
        {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }},
        {"a file past the size limit",
         [](const QString& p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // The front of the file is a valid 2 by 2 picture, so only the size can be the reason
             // for refusing it.
             file.write(encoded(QImage(2, 2, QImage::Format_RGB32), "PNG"));
             ASSERT_TRUE(file.resize(Picture::kMaxFileBytes + 1));  // sparse: costs no disk
         }},
        {"a JPEG cut short", [&](const QString& p) { writeBytes(p, jpeg.left(jpeg.size() - 30)); }},
        {"a BMP cut short", [&](const QString& p) { writeBytes(p, bmp.left(bmp.size() - 10)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loading f;
        // Leaves the name a1.png free, since a pipe, link or folder cannot be created over an
        // existing file.
        writeCharacter(f.folder("c"), {.skip = {"a1.png"}});
        c.make(f.folder("c") + "/a1.png");
        f.load("c");
        EXPECT_FALSE(f.loaded);
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        EXPECT_EQ(f.dialogs.messages[0].text, kError);
        // standard.png is read before a1.png, which shows that the loading got as far as the
        // prepared file and stopped there.
        EXPECT_FALSE(f.pet().Standard.picture().isNull());  // read before the failure
        EXPECT_TRUE(f.pet().Move1(0).picture().isNull());
    }
    // The whole files load, whatever their names say.
    Loading f;
    writeCharacter(f.folder("c"));
    // The contents decide the format: a JPEG and a BMP load under names ending in .png.
    writeBytes(f.folder("c") + "/a1.png", jpeg);
    writeBytes(f.folder("c") + "/b1.png", bmp);
    f.load("c");
    EXPECT_TRUE(f.loaded);
}

TEST(Loading, ExtensionHoldingANulNamesNoFile) {
    Loading f;
    writeCharacter(f.folder("c"));
    // A file "standard.png" exists; "standard.png" NUL "x" must not be taken for it.
    QFile dat(f.folder("c") + "/pet.dat");
    ASSERT_TRUE(dat.open(QIODevice::ReadWrite));
    QByteArray bytes = dat.readAll();
    bytes.replace("PetExt=png\r\n", QByteArray("PetExt=png\0x\r\n", 15));
    // Reading moved the position to the end. The new bytes are longer than the old ones, so
    // writing from the start covers the whole file without truncating it.
    dat.seek(0);
    dat.write(bytes);
    // Closing flushes the buffered bytes to disk before the loading opens the file by itself.
    dat.close();
    f.load("c");
    EXPECT_FALSE(f.loaded);
    // The text is kept whole, NUL included. Only a file name cut at the NUL would find
    // standard.png.
    EXPECT_EQ(f.pet().PetExt.caption(), QStringLiteral("png") + QChar(0) + u'x');
    EXPECT_TRUE(f.pet().Standard.picture().isNull());
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text, kError);
}

TEST(Loading, CharacterOverItsPictureBudgetIsRefused) {
    // One large picture read again and again through links: the third read passes the budget.
    Loading f;
    const QString c = f.folder("big");
    // The three skipped names are created below, one as the large picture and two as links to it.
    writeCharacter(c, {.skip = {"standard.png", "dead.png", "a1.png"}});
    QImage big(Picture::kMaxSide, Picture::kMaxSide, QImage::Format_RGB32);
    // A flat colour compresses to a small file, so nearly all of the cost lies in the decoded
    // pixels. These are charged at every read, even though the links lead to the same file.
    big.fill(Qt::darkGreen);
    ASSERT_TRUE(big.save(c + "/standard.png"));
    ASSERT_TRUE(QFile::link(c + "/standard.png", c + "/dead.png"));
    ASSERT_TRUE(QFile::link(c + "/standard.png", c + "/a1.png"));
    f.load("big");
    EXPECT_FALSE(f.loaded);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text, kError);
    // The second read still fitted the budget; the third, for a1, did not.
    EXPECT_EQ(f.pet().Dead.picture().widthPx(), Picture::kMaxSide);
    EXPECT_TRUE(f.pet().Move1(0).picture().isNull());

    // The next loading has its own budget.
    writeCharacter(f.folder("small"));
    f.dialogs.messages.clear();
    f.load("small");
    EXPECT_TRUE(f.loaded);
}

TEST(Pictures, BudgetCountsFileBytesAndDecodedPixelsByDepth) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QImage::Format format;
        qint64 bytesPerPixel;  // of the decoded picture
    };
    const Case cases[] = {{"8 bits a channel", QImage::Format_ARGB32, 4},
                          {"16 bits a channel", QImage::Format_RGBA64, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage image(64, 32, c.format);
        image.fill(QColor(10, 200, 30, 128));
        const QString path = dir.path() + "/p.png";
        writeBytes(path, encoded(image, "PNG"));
        // The cost is the file's bytes plus the decoded pixels. With 64 * 32 = 2048 pixels, that
        // adds 8192 bytes at 4 a pixel and 16384 at 8.
        const qint64 cost = QFileInfo(path).size() + 64 * 32 * c.bytesPerPixel;
        Picture p;
        // One byte short must be refused, while a budget of exactly the cost, further down, must
        // be enough and end at 0.
        PictureBudget tooSmall(cost - 1);
        QString why;
        EXPECT_FALSE(Picture::load(path, &p, &why, &tooSmall));
        EXPECT_EQ(why, Picture::kOverBudget);
        PictureBudget exact(cost);
        ASSERT_TRUE(Picture::load(path, &p, nullptr, &exact));
        EXPECT_EQ(exact.left(), 0);
        EXPECT_EQ(p.widthPx(), 64);
        EXPECT_FALSE(Picture::load(path, &p, &why, &exact));  // nothing left for a second read

        // Reading only the size charges the same, before any pixel is decoded.
        QSize size;
        PictureBudget tooSmallForSize(cost - 1);
        // The text still holds kOverBudget from the refusal before, so without clearing it the
        // check below would pass even if readSize set nothing.
        why.clear();
        EXPECT_FALSE(Picture::readSize(path, &size, &why, &tooSmallForSize));
        EXPECT_EQ(why, Picture::kOverBudget);
        PictureBudget exactForSize(cost);
        ASSERT_TRUE(Picture::readSize(path, &size, nullptr, &exactForSize));
        EXPECT_EQ(exactForSize.left(), 0);
        EXPECT_EQ(size, QSize(64, 32));
    }
}

TEST(Pictures, UnreadablePicturesAreRefused) {
    QTemporaryDir dir;
    // Returns the path for direct use in a call to load. The file is closed as the lambda returns,
    // so its bytes are on disk before load opens it.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.path() + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QImage good(8, 8, QImage::Format_RGB32);
    good.fill(Qt::red);
    ASSERT_TRUE(good.save(dir.path() + "/good.png"));
    QFile goodFile(dir.path() + "/good.png");
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray png = goodFile.readAll();
    // One pixel over the longest side accepted; the 4096 below is the last width that passes. Both
    // are only a line or two high, so it is the side that decides and not the amount of pixels.
    QImage wide(4097, 1, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(dir.path() + "/huge.png"));
    QImage largest(4096, 2, QImage::Format_RGB32);
    largest.fill(Qt::blue);
    ASSERT_TRUE(largest.save(dir.path() + "/largest.png"));

    Picture p;
    EXPECT_TRUE(Picture::load(dir.path() + "/good.png", &p));
    EXPECT_EQ(p.widthPx(), 8);
    EXPECT_FALSE(Picture::load(write("text.png", "just some text"), &p));
    EXPECT_FALSE(Picture::load(write("cut.png", png.left(png.size() / 2)), &p));
    // A chunk claiming far more than the file holds is refused before the reader allocates it;
    // a text chunk that fits is no harm.
    const qsizetype end = png.size() - 12;  // the IEND chunk
    // Four bytes of length with the value 4, the type tEXt, the data "abcd" and four zero bytes in
    // the checksum's place. The explicit 12 is needed because the literal begins with NUL bytes.
    const QByteArray text = QByteArray("\0\0\0\4tEXtabcd", 12) + QByteArray(4, '\0');
    // The length bytes 7f 00 00 00 claim 2,130,706,432 bytes of data, although only a few follow.
    EXPECT_FALSE(Picture::load(
        write("lying.png", png.left(end) + QByteArray("\x7f\0\0\0tEXtabcd", 12) + png.mid(end)), &p));
    // Replaces the plain text written under this name earlier, so from here on text.png is a valid
    // picture.
    EXPECT_TRUE(Picture::load(write("text.png", png.left(end) + text + png.mid(end)), &p));
    EXPECT_FALSE(Picture::load(dir.path() + "/huge.png", &p));
    EXPECT_TRUE(Picture::load(dir.path() + "/largest.png", &p));
    EXPECT_FALSE(Picture::load(write("empty.png", QByteArray()), &p));
    EXPECT_FALSE(Picture::load(dir.path() + "/absent.png", &p));

    // The header alone tells all but a picture whose pixels are damaged.
    QSize size;
    EXPECT_TRUE(Picture::readSize(dir.path() + "/largest.png", &size));
    EXPECT_EQ(size, QSize(4096, 2));
    // Uses the files the calls above left in the folder. text.png is not among them because it now
    // holds a picture that loads.
    for (const char* refused : {"cut.png", "lying.png", "huge.png", "empty.png", "absent.png"})
        EXPECT_FALSE(Picture::readSize(dir.path() + "/" + refused, &size)) << refused;
}

}  // namespace
}  // namespace nb::test
