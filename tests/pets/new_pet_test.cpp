// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <cmath>

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/ui/FolderLists.h"
#include "dialogs/PrefFrm.h"
#include "pets/DatDialog.h"
#include "pets/NewName.h"
#include "pets/StatusBar.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

const QString kNoPetText = QStringLiteral("No pet found in this directory");
const QString kNoPetMessage = QStringLiteral("There is no pet in this directory.");

void writePicture(const QString& path, int widthPx, int heightPx) {
    QImage image(widthPx, heightPx, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

struct NewPet : Fixture {
    QString folder(const QString& name) { return dir.path() + QStringLiteral("/") + name; }
    DatDialog& chooser() { return program->datDialog(); }

    // Drivers for one run of New Pet: the chooser goes to a folder and creates, the loading
    // runs, and the name dialog gets a name.
    void pushCreate(const QString& folderPath, const QString& name) {
        modal.push([this, folderPath](Form&) {
            chooser().Dir1.setPath(folderPath);
            chooser().Load_Click();
        });
        modal.push([](Form& form) { static_cast<StatusBar&>(form).Timer1_Timer(); });
        modal.push([name](Form& form) {
            NewName& dialog = static_cast<NewName&>(form);
            dialog.Nam.setText(name);
            dialog.Nam_KeyPress(Qt::Key_Return);
        });
    }

    // A grown pet whose four timers run, the animation in one of its pauses.
    void makeLivingPet() {
        PetFrm& p = pet();
        p.Age.setCaption(QStringLiteral("10"));
        p.StartLife();
        p.Timer3.setInterval(1234);
        for (Image* button : {&p.Food, &p.Sleep, &p.Happy, &p.Health, &p.Edit}) button->setEnabled(true);
    }
};

TEST(Chooser, FolderWithoutACharacterShowsNoPetAndCreateRefuses) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> spoil;
    };
    const Case cases[] = {
        {"no pet.dat", [](const QString& f) { QFile::remove(f + "/pet.dat"); }},
        {"pet.dat of sixteen lines",
         [](const QString& f) {
             QFile dat(f + "/pet.dat");
             ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
             QList<QByteArray> lines = dat.readAll().split('\n');
             dat.close();
             ASSERT_TRUE(dat.open(QIODevice::WriteOnly | QIODevice::Truncate));
             dat.write(lines.mid(0, 16).join('\n'));
         }},
        {"no preview picture", [](const QString& f) { QFile::remove(f + "/preview.png"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewPet f;
        writeCharacter(f.folder("good"));
        writePicture(f.folder("good/preview.png"), 300, 100);
        writeCharacter(f.folder("bad"));
        c.spoil(f.folder("bad"));
        DatDialog& d = f.chooser();

        ASSERT_TRUE(d.Dir1.setPath(f.folder("good")));
        ASSERT_FALSE(d.Preview.picture().isNull());
        ASSERT_GT(d.width(), 5160);
        ASSERT_EQ(d.Desc.caption(), "A creature for tests.");

        ASSERT_TRUE(d.Dir1.setPath(f.folder("bad")));
        EXPECT_EQ(d.Preview.picture(), d.NoPet.picture());
        EXPECT_TRUE(d.Preview.picture().isNull());
        EXPECT_EQ(d.width(), 5160);
        EXPECT_EQ(d.Desc.caption(), kNoPetText);

        d.Load_Click();
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        EXPECT_EQ(f.dialogs.messages[0].text, kNoPetMessage);
        EXPECT_EQ(f.dialogs.messages[0].buttons, MsgButtons::Ok);
        EXPECT_TRUE(f.modal.shown.empty());  // no loading started
    }
}

TEST(Chooser, WidthMakesRoomForTheWholePreview) {
    // The room laid out for the preview is 2715 twips (181 px); a wider preview widens the
    // chooser by the excess. (A preview of 4000 twips would make it 6445; pictures come in
    // whole pixels of 15 twips, so the cases straddle that.)
    struct Case {
        int px;
        int width;
    };
    const Case cases[] = {{267, 4005 - 2715 + 5160},
                          {133, 5160},
                          {182, 2730 - 2715 + 5160},
                          {181, 5160},
                          {266, 3990 - 2715 + 5160}};
    NewPet f;
    for (const Case& c : cases) {
        const QString folder = f.folder(QStringLiteral("w%1").arg(c.px));
        writeCharacter(folder);
        writePicture(folder + "/preview.png", c.px, 60);
        ASSERT_TRUE(f.chooser().Dir1.setPath(folder));
        EXPECT_EQ(f.chooser().width(), c.width) << c.px << " px";
    }
}

// A preview too large for the chooser to stay on its screen, or taller than the chooser, is
// scaled down, in proportion, to the largest that fits both ways; any other preview shows pixel
// for pixel. A character drawn at 640 px has a 704 x 640 preview.
TEST(Chooser, ALargePreviewIsScaledToFitTheChooserOnItsScreen) {
    NewPet f;
    f.pet().show();
    const QRect screen = f.pet().widget()->screen()->availableGeometry();
    const int most = screen.width() - 163;            // the chooser is 2445 twips wider than its preview
    const int tall = std::min(321, screen.height());  // the chooser's height, 4815 twips
    ASSERT_GT(most, tall) << "on a screen this narrow the width limits every case";
    auto scaled = [](int side, int limit, int other) {
        return int(std::lround(double(side) * limit / other));
    };
    struct Case {
        int width, height;
        int shownWidth, shownHeight;
    };
    const Case cases[] = {{150, 100, 150, 100},
                          {most, 60, most, 60},
                          {most + 1, 90, most, scaled(90, most, most + 1)},
                          {2048, 512, most, scaled(512, most, 2048)},
                          {120, tall, 120, tall},
                          {120, tall + 1, scaled(120, tall, tall + 1), tall},
                          {704, 640, scaled(704, tall, 640), tall},
                          {2048, 2048, tall, tall}};
    DatDialog& d = f.chooser();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QString folder = f.folder(QStringLiteral("p%1x%2").arg(c.width).arg(c.height));
        writeCharacter(folder);
        // Red on the left, blue on the right: a scaled preview keeps both halves.
        QImage image(c.width, c.height, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width / 2; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
        ASSERT_TRUE(image.save(folder + "/preview.png"));
        ASSERT_TRUE(d.Dir1.setPath(folder));

        const Picture shown = d.Preview.picture();
        ASSERT_EQ(shown.widthPx(), c.shownWidth);
        EXPECT_EQ(shown.heightPx(), c.shownHeight);
        EXPECT_EQ(d.width(), std::max(5160, c.shownWidth * 15 - 2715 + 5160));
        EXPECT_LE(px(d.width()), screen.width());
        // Nothing of it lies beyond the chooser's edges.
        EXPECT_LE(d.Preview.left() + d.Preview.width(), d.width());
        EXPECT_LE(d.Preview.top() + d.Preview.height(), d.height());
        const QImage pixels = shown.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        if (c.shownWidth == c.width && c.shownHeight == c.height) {
            EXPECT_EQ(pixels, image);
        } else {
            EXPECT_EQ(pixels.pixel(c.shownWidth / 4, c.shownHeight / 2), qRgb(255, 0, 0));
            EXPECT_EQ(pixels.pixel(c.shownWidth * 3 / 4, c.shownHeight / 2), qRgb(0, 0, 255));
        }
    }
}

// Shown over a main window at the screen's edge, or widened while it is up, the chooser stays
// whole on the screen.
TEST(Chooser, StaysOnItsScreen) {
    NewPet f;
    PetFrm& p = f.pet();
    p.show();
    const QRect screen = p.widget()->screen()->availableGeometry();
    writeCharacter(f.folder("wide"));
    writePicture(f.folder("wide/preview.png"), 4000, 300);
    DatDialog& d = f.chooser();
    auto onScreen = [&] { return screen.contains(d.widget()->geometry()); };
    const QPoint corners[] = {screen.topLeft(), screen.bottomRight() - QPoint(p.widget()->width() - 1, 0),
                              screen.topRight() - QPoint(p.widget()->width() - 1, 0)};
    for (const QPoint& corner : corners) {
        SCOPED_TRACE(testing::Message() << corner.x() << ", " << corner.y());
        p.widget()->move(corner);
        f.modal.push([&](Form&) {
            EXPECT_TRUE(onScreen());
            ASSERT_TRUE(d.Dir1.setPath(f.folder("wide")));
            EXPECT_EQ(px(d.width()), screen.width());
            EXPECT_TRUE(onScreen());
            d.Cancel_Click();
        });
        p.NewPet_Click();
        // Shown again as it was left, with the wide preview.
        f.modal.push([&](Form&) {
            EXPECT_TRUE(onScreen());
            ASSERT_TRUE(d.Dir1.setPath(f.dir.path()));
            d.Cancel_Click();
        });
        p.NewPet_Click();
    }
}

TEST(Chooser, RootFolderShowsTheCharacterAtRest) {
    NewPet f;
    const QString folder = f.folder("rooted");
    writeCharacter(folder);
    writePicture(folder + "/preview.png", 50, 40);
    writePicture(folder + "/standard.png", 30, 20);
    DatDialog& d = f.chooser();

    // A folder path that ends in its separator is a root folder.
    d.ShowFolder(folder + "/");
    EXPECT_EQ(d.Slash, "");
    EXPECT_EQ(d.Preview.picture().widthPx(), 30);
    EXPECT_EQ(d.Preview.picture().heightPx(), 20);
    EXPECT_EQ(d.Desc.caption(), "A creature for tests.");

    d.ShowFolder(folder);
    EXPECT_EQ(d.Slash, "/");
    EXPECT_EQ(d.Preview.picture().widthPx(), 50);

    QFile::remove(folder + "/standard.png");
    d.ShowFolder(folder + "/");
    EXPECT_TRUE(d.Preview.picture().isNull());
    EXPECT_EQ(d.Desc.caption(), kNoPetText);
}

TEST(NewPetFlow, CreatesAPetThroughChooserLoadingAndName) {
    NewPet f;
    TestCharacter wanted;
    wanted.colours = {"000001", "000002", "000003", "000004", "000005",
                      "000006", "000007", "000008", "000009", "00000A"};
    writeCharacter(f.folder("Rex"), wanted);
    writePicture(f.folder("Rex/standard.png"), 70, 50);
    PetFrm& p = f.pet();
    p.Sleep.setPicture(p.waken.picture());
    p.Timer3.setInterval(900);

    f.pushCreate(f.folder("Rex"), "Rex");
    p.NewPet_Click();

    DatDialog& d = f.chooser();
    StatusBar& bar = f.program->statusBar();
    NewName& name = f.program->newName();
    EXPECT_EQ(f.modal.shown, (std::vector<Form*>{&d, &bar, &name}));
    EXPECT_TRUE(f.dialogs.messages.empty());

    // What the loading was given.
    EXPECT_EQ(bar.Paath, f.folder("Rex"));
    EXPECT_EQ(bar.Slash, "/");
    EXPECT_EQ(bar.PetName, "Testy");
    const QString colours[10] = {bar.GobblesBG, bar.DodgeBG,  bar.MemoryBG, bar.LabrynthBG, bar.LabrynthFG,
                                 bar.PacPetBG,  bar.PacPetFG, bar.WhackBG,  bar.WhackFG,    bar.CentipetBG};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(colours[c], QStringLiteral("&H%1").arg(c + 1, 2, 16, QChar(u'0')).toUpper() + "0000") << c;

    // The new pet: an egg of age 0 with its name, living, awake, at rest, the window fitted.
    EXPECT_EQ(p.Age.caption(), "0");
    EXPECT_EQ(p.PetsName.caption(), "Rex");
    EXPECT_TRUE(p.Timer1.enabled() && p.Timer2.enabled() && p.Timer3.enabled() && p.Timer4.enabled());
    EXPECT_EQ(p.Timer3.interval(), 50);
    EXPECT_EQ(p.Sleep.picture(), p.sleepn.picture());
    EXPECT_EQ(p.Sleep.toolTip(), "Fatigue (Go To Sleep)");
    EXPECT_EQ(p.Pet.picture(), p.Standard.picture());
    EXPECT_EQ(p.Standard.picture().widthPx(), 70);
    EXPECT_EQ(p.Border.width(), 70 * 15 + 300);
    EXPECT_EQ(p.Border.height(), 50 * 15 + 300);
    EXPECT_EQ(p.File.tag(), "True");

    // Everything is left ready for the next time.
    EXPECT_FALSE(d.visible());
    EXPECT_EQ(name.Nam.text(), "");
    EXPECT_EQ(bar.Progress.width(), 0);
    EXPECT_EQ(d.Dir1.path(), f.dir.path());
    EXPECT_TRUE(d.Preview.picture().isNull());
}

TEST(NewPetFlow, ChooserReopensOnTheProgramFolderWithAnEmptyPreview) {
    NewPet f;
    writeCharacter(f.dir.path());  // the program's folder itself holds a character
    DatDialog& d = f.chooser();
    ASSERT_FALSE(d.Preview.picture().isNull());

    f.pushCreate(f.dir.path(), "Rex");
    f.pet().NewPet_Click();
    ASSERT_EQ(f.pet().PetsName.caption(), "Rex");

    // Though the folder shown holds a character, it must be entered again before creating.
    EXPECT_EQ(d.Dir1.path(), f.dir.path());
    EXPECT_EQ(d.Preview.picture(), d.NoPet.picture());
    const size_t shown = f.modal.shown.size();
    d.Load_Click();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text, kNoPetMessage);
    EXPECT_EQ(f.modal.shown.size(), shown);
}

// The needs tick holds a pet under three minutes old at the middle level, but the age key can
// take a new pet past that age before the first tick: the pet is created with that level.
TEST(NewPetFlow, ANewPetStartsWithTheMiddleLevelsNotThePreviousPetsOnes) {
    NewPet f;
    writeCharacter(f.folder("Rex"));
    f.makeLivingPet();
    PetFrm& p = f.pet();
    Shape* meters[] = {&p.Hungry, &p.Tired, &p.Joy, &p.Healthy};
    for (Shape* meter : meters) meter->setHeight(150);  // nearly dead of neglect
    p.Clock.setTag(QStringLiteral("4"));

    f.pushCreate(f.folder("Rex"), "Rex");
    p.NewPet_Click();
    ASSERT_EQ(p.PetsName.caption(), "Rex");
    for (Shape* meter : meters) EXPECT_EQ(meter->height(), 1500);
    EXPECT_EQ(p.Clock.tag(), "0");

    for (int press = 0; press < 3; ++press) p.Form_KeyDown(Qt::Key_QuoteLeft);
    ASSERT_EQ(p.Age.caption(), "3");
    // The first needs tick, at 3 PM, lowers the middle levels by one tick's worth; no meter is
    // near the neglect level of 200.
    p.Timer2_Timer();
    EXPECT_EQ(p.Hungry.height(), 1470);
    EXPECT_EQ(p.Tired.height(), 1480);
    EXPECT_EQ(p.Joy.height(), 1440);
    EXPECT_EQ(p.Healthy.height(), 1440);
}

TEST(NewPetFlow, FailedLoadingKeepsTheChooserOpenAndCancelKeepsTheOldPet) {
    NewPet f;
    TestCharacter broken;
    broken.skip = {QStringLiteral("c3.png")};
    writeCharacter(f.folder("broken"), broken);
    f.makeLivingPet();
    PetFrm& p = f.pet();
    DatDialog& d = f.chooser();

    bool openAfterFailure = false;
    f.modal.push([&](Form&) {
        d.Dir1.setPath(f.folder("broken"));
        d.Load_Click();
        openAfterFailure = d.visible();
        d.Cancel_Click();
    });
    f.modal.push([](Form& form) { static_cast<StatusBar&>(form).Timer1_Timer(); });
    p.NewPet_Click();

    EXPECT_TRUE(openAfterFailure);
    EXPECT_EQ(d.Load.tag(), "False");
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_TRUE(f.dialogs.messages[0].text.startsWith("Error Loading Character Files."));
    EXPECT_EQ(f.modal.shown.size(), 2u);  // no name was asked for
    EXPECT_EQ(p.File.tag(), "False");
    EXPECT_EQ(p.Age.caption(), "10");
    // The old pet goes on living; the loading had disabled its care buttons.
    EXPECT_TRUE(p.Timer1.enabled() && p.Timer2.enabled() && p.Timer3.enabled() && p.Timer4.enabled());
    EXPECT_TRUE(p.Food.enabled() && p.Sleep.enabled() && p.Happy.enabled() && p.Health.enabled());
}

TEST(NewPetFlow, CancelResumesOnlyAPetThatWasLiving) {
    enum Before { Living, Dead, NoPetYet };
    for (Before before : {Living, Dead, NoPetYet}) {
        SCOPED_TRACE(before);
        NewPet f;
        PetFrm& p = f.pet();
        if (before != NoPetYet) f.makeLivingPet();
        if (before == Dead) p.SetTimers(false);
        f.modal.push([&](Form&) {
            EXPECT_FALSE(p.Timer1.enabled() || p.Timer2.enabled() || p.Timer3.enabled() ||
                         p.Timer4.enabled());
            f.chooser().Cancel_Click();
        });
        p.NewPet_Click();

        const bool on = before == Living;
        EXPECT_EQ(p.Timer1.enabled(), on);
        EXPECT_EQ(p.Timer2.enabled(), on);
        EXPECT_EQ(p.Timer3.enabled(), on);
        EXPECT_EQ(p.Timer4.enabled(), on);
        EXPECT_EQ(p.Timer3.interval(), before == NoPetYet ? 50 : 1234);
        EXPECT_EQ(p.File.tag(), "False");
        EXPECT_FALSE(f.chooser().visible());
    }
}

// A saved pet's file names its character's folder on one line: a folder whose path that line
// cannot hold is refused before the loading, and the pet that was living lives on as it was.
TEST(NewPetFlow, RefusesAFolderASavedPetCouldNotName) {
    struct Case {
        const char* folder;
        QString refusal;  // empty: the pet is created, and saves
    };
    const Case cases[] = {
        {"Rex \"the\", first", kFolderQuoteAndComma},
        {"Rex, \"first\"/inner", kFolderQuoteAndComma},  // in a folder above it
        {"Rex\nfirst", kFolderLineBreak},
        {"Rex, first", {}},
        {"Rex \"first\"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        NewPet f;
        writeCharacter(f.folder("old"));
        ASSERT_TRUE(loadCharacter(f, f.folder("old")));
        f.makeLivingPet();
        PetFrm& p = f.pet();
        p.PetsName.setCaption(QStringLiteral("Old"));
        p.Pet.setPicture(p.Standard.picture());
        const Picture oldStandard = p.Standard.picture();
        const QString folder = f.folder(QString::fromUtf8(c.folder));
        writeCharacter(folder);
        DatDialog& d = f.chooser();

        if (c.refusal.isEmpty()) {
            f.pushCreate(folder, "Rex");
            p.NewPet_Click();
            ASSERT_EQ(p.PetsName.caption(), "Rex");
            EXPECT_EQ(p.PetDir.caption(), folder + "/");
            f.dialogs.files.push_back(f.folder("rex.pet"));
            p.SavePet_Click();
            EXPECT_TRUE(f.dialogs.messages.empty());
            EXPECT_TRUE(QFile::exists(f.folder("rex.pet")));
            continue;
        }
        bool openAfterRefusal = false;
        f.modal.push([&](Form&) {
            ASSERT_TRUE(d.Dir1.setPath(folder));
            ASSERT_FALSE(d.Preview.picture().isNull());
            d.Load_Click();
            openAfterRefusal = d.visible();
            d.Cancel_Click();
        });
        p.NewPet_Click();
        EXPECT_TRUE(openAfterRefusal);
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        EXPECT_EQ(f.dialogs.messages[0].text, c.refusal);
        EXPECT_EQ(f.dialogs.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(f.modal.shown.size(), 2u);  // the first loading and the chooser: no other
        // The old pet as it was, living.
        EXPECT_EQ(p.PetsName.caption(), "Old");
        EXPECT_EQ(p.Age.caption(), "10");
        EXPECT_EQ(p.PetDir.caption(), f.folder("old") + "/");
        EXPECT_EQ(p.Standard.picture(), oldStandard);
        EXPECT_EQ(p.Pet.picture(), oldStandard);
        EXPECT_TRUE(p.Timer1.enabled() && p.Timer2.enabled() && p.Timer3.enabled() && p.Timer4.enabled());
        EXPECT_TRUE(p.Food.enabled());
    }
}

TEST(NameDialog, AcceptsOnlyARealName) {
    struct Case {
        const char* typed;
        bool byEnter;
        const char* kept;  // the text after typing
        bool accepted;
    };
    const Case cases[] = {
        {"", false, "", false},
        {"", true, "", false},
        {"Nestorby", false, "Nestorby", false},
        {"Nestorby", true, "Nestorby", false},
        {"nestorby", false, "nestorby", true},
        {"Rex", true, "Rex", true},
        {"Bartholomew", false, "Bartholome", true},  // an eleventh character does not go in
    };
    NewPet f;
    NewName& dialog = f.program->newName();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << '"' << (c.byEnter ? " Enter" : " OK"));
        dialog.show();
        dialog.Nam.setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.Nam.text(), c.kept);
        dialog.Nam_KeyPress(Qt::Key_A);  // any other key only types
        ASSERT_TRUE(dialog.visible());
        if (c.byEnter)
            dialog.Nam_KeyPress(Qt::Key_Return);
        else
            dialog.OK_Click();
        EXPECT_EQ(dialog.visible(), !c.accepted);
        dialog.hide();
    }
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(NameDialog, RefusesNamesASavedPetCannotHold) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {
        {"\"Rex", false},         // would read as a quoted line
        {"Rex \"a\", b", false},  // needs quotes, and holds one
        {" \"Rex", false},        // a leading blank needs quotes too
        {"Rex \"the\" 1", true},  // plain text inside an unquoted line
        {"Rex, Jr", true},        // quoted on disk
    };
    NewPet f;
    NewName& dialog = f.program->newName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.dialogs.messages.clear();
        dialog.show();
        dialog.Nam.setText(QString::fromLatin1(c.typed));
        dialog.OK_Click();
        EXPECT_EQ(dialog.visible(), !c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(f.dialogs.messages.empty());
        } else {
            ASSERT_EQ(f.dialogs.messages.size(), 1u);
            EXPECT_EQ(f.dialogs.messages[0].text, kNameNotCarried);
            EXPECT_EQ(f.dialogs.messages[0].buttons, MsgButtons::Ok);
            EXPECT_EQ(dialog.Nam.text(), c.typed);  // kept for the user to mend
        }
        dialog.hide();
    }
}

// The coloured buttons (the chooser's two, the name dialog's and the preferences' OK) are painted
// by the program; they must look exactly as the Qt style sheet that first drew them: a flat face
// in a 1 px grey border with 3 px rounded corners, darker while pressed, black text even when
// disabled.
TEST(ColouredButtons, LookAsTheirStyleSheetDrewThem) {
    NewPet f;
    DatDialog& chooser = f.chooser();
    const struct {
        const char* name;
        CommandButton& button;
        QColor colour;
    } buttons[] = {{"Create", chooser.Load, QColor(0xF9F977)},
                   {"X", chooser.Cancel, QColor(0x36BCFC)},
                   {"name OK", f.program->newName().OK, QColor(0xF9F977)},
                   {"preferences OK", f.program->prefFrm().Command1, QColor(0xF9F977)}};
    for (const auto& b : buttons) {
        auto* ours = qobject_cast<QPushButton*>(b.button.widget());
        ASSERT_NE(ours, nullptr);
        // Drawn without a style sheet, whose style the program would otherwise have to load.
        EXPECT_STRNE(ours->style()->metaObject()->className(), "QStyleSheetStyle") << b.name;
        QWidget page;
        QPushButton styled(ours->text(), &page);
        styled.setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                            " border: 1px solid #606060; border-radius: 3px; }"
                                            " QPushButton:pressed { background-color: %2; }")
                                 .arg(b.colour.name(), b.colour.darker(115).name()));
        styled.setFont(ours->font());
        styled.setGeometry(QRect(QPoint(0, 0), ours->size()));
        styled.setFocusPolicy(Qt::NoFocus);
        for (int state = 0; state < 3; ++state)
            for (qreal ratio : {1.0, 2.0}) {
                SCOPED_TRACE(testing::Message() << b.name << " state " << state << " at " << ratio);
                for (QPushButton* button : {ours, &styled}) {
                    button->setDown(state == 1);
                    button->setEnabled(state != 2);
                }
                // Drawn over the white of the chooser, as in its window: without the window
                // background that rendering a widget on its own would first fill in.
                auto shot = [ratio](QWidget& w) {
                    QImage image(w.size() * ratio, QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(ratio);
                    image.fill(Qt::white);
                    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                    return image;
                };
                const QImage mine = shot(*ours);
                EXPECT_EQ(mine, shot(styled));
                // The face is the colour (or its pressed shade) and the border is there.
                const QColor face = state == 1 ? b.colour.darker(115) : b.colour;
                EXPECT_EQ(mine.pixel(mine.width() / 2, 3 * ratio), face.rgb());
                EXPECT_EQ(mine.pixel(mine.width() / 2, 0), qRgb(0x60, 0x60, 0x60));
            }
        ours->setDown(false);
        ours->setEnabled(true);
    }
}

TEST(FolderList, WalksLikeAFileChooser) {
    NewPet f;
    const QString sub = f.folder("sub");
    for (const char* name : {"beta", "Alpha", ".hidden", "gamma"}) QDir().mkpath(sub + "/" + name);
    QFile file(sub + "/file.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    DirListBox& list = f.chooser().Dir1;
    int changes = 0;
    list.onChange = [&] { ++changes; };
    ASSERT_TRUE(list.setPath(sub));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.path(), sub);

    // The folder's ancestors lead down to it, then come ".." and its visible subfolders.
    const auto& entries = list.entries();
    QStringList ancestry, below;
    int current = -1;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const DirListBox::Entry& e = entries[static_cast<size_t>(i)];
        if (e.kind == DirListBox::EntryKind::Current) current = i;
        if (current < 0 || i == current)
            ancestry << e.path;
        else
            below << e.label;
    }
    ASSERT_GE(current, 1);
    EXPECT_EQ(ancestry.first(), "/");
    EXPECT_EQ(ancestry.last(), sub);
    EXPECT_EQ(below, (QStringList{"..", "Alpha", "beta", "gamma"}));

    // Showing the same folder again, however written, is no change; a missing one is refused.
    EXPECT_TRUE(list.setPath(sub + "/"));
    EXPECT_TRUE(list.setPath(sub + "/gamma/.."));
    EXPECT_FALSE(list.setPath(sub + "/missing"));
    EXPECT_EQ(list.path(), sub);
    EXPECT_EQ(changes, 1);

    list.open(current + 2);  // Alpha
    EXPECT_EQ(list.path(), sub + "/Alpha");
    list.open(current);  // "sub", now the line above Alpha
    EXPECT_EQ(list.path(), sub);
    list.open(current + 1);  // ".."
    EXPECT_EQ(list.path(), f.dir.path());
    EXPECT_EQ(changes, 4);
}

}  // namespace
}  // namespace nb::test
