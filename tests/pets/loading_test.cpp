#include <QFile>
#include <gtest/gtest.h>

#include "app/PetFrm.h"
#include "app/toolkit/FormWidget.h"
#include "dialogs/AboutPet.h"
#include "games/GameWindows.h"
#include "pets/DatDialog.h"
#include "pets/StatusBar.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

const QString kError = QStringLiteral(
    "Error Loading Character Files. One or more of the required files for the specified character are "
    "missing. Please reinstall the character's files into the original directory and try again.");

struct Loading : Fixture {
    QString folder(const QString& name) { return dir.path() + QStringLiteral("/") + name; }

    // Runs a loading of a folder and returns the bar's width at the moment the window hid.
    int load(const QString& name) {
        StatusBar& bar = program->statusBar();
        int width = -1;
        auto connection = QObject::connect(static_cast<FormWidget*>(bar.widget()), &FormWidget::hidden,
                                           [&] { width = bar.Progress.width(); });
        loaded = loadCharacter(*this, folder(name));
        QObject::disconnect(connection);
        return width;
    }
    bool loaded = false;
};

TEST(Loading, CompleteLoadingFillsTheBankTheWindowsAndTheBar) {
    Loading f;
    writeCharacter(f.folder("one"), {.name = QStringLiteral("Rex"), .maxAge = QStringLiteral("4320")});
    PetFrm& pet = f.pet();
    pet.Clock.setTag(QStringLiteral("3"));
    EXPECT_EQ(f.program->statusBar().Progress.width(), 15);

    EXPECT_EQ(f.load("one"), 15 + 3400);  // the first loading of a run starts from 15 twips
    ASSERT_TRUE(f.loaded);
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(f.program->statusBar().Progress.width(), 0);
    EXPECT_FALSE(f.program->statusBar().visible());
    EXPECT_FALSE(f.program->statusBar().Timer1.enabled());

    EXPECT_EQ(pet.PetName.caption(), "Rex");
    EXPECT_EQ(pet.Age.tag(), "4320");
    EXPECT_EQ(f.program->aboutPet().MaxAge.caption(), "4320");
    EXPECT_EQ(pet.PetDir.caption(), f.folder("one") + "/");
    EXPECT_EQ(pet.Clock.tag(), "0");
    EXPECT_TRUE(pet.Edit.enabled());
    EXPECT_FALSE(pet.Food.enabled());
    EXPECT_EQ(pet.SoundSleep.caption(), f.folder("one") + "/soundsleep.wav");
    EXPECT_EQ(pet.SoundYay.caption(), f.folder("one") + "/soundyes.wav");

    // Every holder got its own picture; shared files are read once per control.
    EXPECT_FALSE(pet.Move10(8).picture().isNull());
    EXPECT_FALSE(pet.Move5(5).picture().isNull());
    EXPECT_FALSE(pet.Egg(4).picture().isNull());
    EXPECT_NE(pet.Move1(0).picture(), pet.Move1(1).picture());
    ZapFrm& zap = f.program->zapFrm();
    EXPECT_FALSE(zap.MBullet.picture().isNull());
    EXPECT_NE(zap.Monster(0).picture(), zap.Retrieve(0).picture());
    PacFrm& pac = f.program->pacFrm();
    EXPECT_NE(pac.Pet.picture(), pac.N.picture());
    EXPECT_EQ(pac.Pet.picture().widthPx(), pac.N.picture().widthPx());

    EXPECT_EQ(f.program->feedFrm().backColor(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(f.program->whackFrm().Shape3.fillColor(), QColor(0x6B, 0x3A, 0x1F));
    EXPECT_EQ(f.program->mazeFrm().H(89).color(), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(pac.Line4.color(), QColor(0, 0, 0xFF));

    // A second loading starts from an empty bar and ends at exactly 3400.
    writeCharacter(f.folder("two"));
    EXPECT_EQ(f.load("two"), 3400);
}

TEST(Loading, MissingFrameStopsPartWayAndKeepsTheRest) {
    Loading f;
    writeCharacter(f.folder("old"));
    ASSERT_EQ(f.load("old"), 3415);
    PetFrm& pet = f.pet();
    const Picture oldC3 = pet.Move3(2).picture();
    const Picture oldC1 = pet.Move1(2).picture();
    const Picture oldFood = f.program->feedFrm().Food.picture();

    writeCharacter(f.folder("new"), {.name = QStringLiteral("Newcomer"), .skip = {QStringLiteral("c3.png")}});
    EXPECT_EQ(f.load("new"), 6 * 50);
    EXPECT_FALSE(f.loaded);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text, kError);
    EXPECT_EQ(f.dialogs.messages[0].buttons, vbOKOnly);
    EXPECT_EQ(f.program->datDialog().Load.tag(), "False");
    EXPECT_EQ(f.program->statusBar().Progress.width(), 0);
    // Done before the failure stays done; the rest keeps the old character.
    EXPECT_EQ(pet.PetName.caption(), "Newcomer");
    EXPECT_EQ(pet.SoundGulp.caption(), f.folder("new") + "/soundgulp.wav");
    EXPECT_NE(pet.Move1(2).picture(), oldC1);
    EXPECT_EQ(pet.Move3(2).picture(), oldC3);
    EXPECT_EQ(f.program->feedFrm().Food.picture(), oldFood);
    EXPECT_FALSE(pet.Food.enabled());
}

TEST(Loading, BadColourFailsAfterEveryPicture) {
    Loading f;
    writeCharacter(f.folder("old"), {.colours = {"111111", "111111", "111111", "111111", "111111", "111111",
                                                 "111111", "111111", "111111", "111111"}});
    f.load("old");
    writeCharacter(f.folder("new"), {.colours = {"222222", "222222", "222222", "222222", "222222", "222222",
                                                 "222222", "222222", "", "222222"}});
    EXPECT_EQ(f.load("new"), 67 * 50);
    EXPECT_FALSE(f.loaded);
    EXPECT_EQ(f.dialogs.messages.size(), 1u);
    const QColor oldColour(0x11, 0x11, 0x11), newColour(0x22, 0x22, 0x22);
    EXPECT_EQ(f.program->feedFrm().backColor(), newColour);
    EXPECT_EQ(f.program->pacFrm().backColor(), newColour);
    EXPECT_EQ(f.program->pacFrm().Line1.color(), newColour);
    EXPECT_EQ(f.program->whackFrm().backColor(), newColour);
    EXPECT_EQ(f.program->whackFrm().Shape1.fillColor(), oldColour);
    EXPECT_EQ(f.program->zapFrm().backColor(), oldColour);
}

TEST(Loading, MissingSoundsAreOnlyNamed) {
    Loading f;
    writeCharacter(f.folder("quiet"), {.sounds = false});
    f.load("quiet");
    EXPECT_TRUE(f.loaded);
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(f.pet().Sound10.caption(), f.folder("quiet") + "/sound10.wav");
}

TEST(Pictures, UnreadablePicturesAreRefused) {
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.path() + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QImage good(8, 8, QImage::Format_RGB32);
    good.fill(Qt::red);
    good.save(dir.path() + "/good.png");
    QFile goodFile(dir.path() + "/good.png");
    goodFile.open(QIODevice::ReadOnly);
    const QByteArray png = goodFile.readAll();
    QImage wide(4097, 1, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    wide.save(dir.path() + "/huge.png");
    QImage largest(4096, 2, QImage::Format_RGB32);
    largest.fill(Qt::blue);
    largest.save(dir.path() + "/largest.png");

    Picture p;
    EXPECT_TRUE(Picture::load(dir.path() + "/good.png", &p));
    EXPECT_EQ(p.widthPx(), 8);
    EXPECT_FALSE(Picture::load(write("text.png", "just some text"), &p));
    EXPECT_FALSE(Picture::load(write("cut.png", png.left(png.size() / 2)), &p));
    EXPECT_FALSE(Picture::load(dir.path() + "/huge.png", &p));
    EXPECT_TRUE(Picture::load(dir.path() + "/largest.png", &p));
    EXPECT_FALSE(Picture::load(write("empty.png", QByteArray()), &p));
    EXPECT_FALSE(Picture::load(dir.path() + "/absent.png", &p));
}

}  // namespace
}  // namespace nb::test
