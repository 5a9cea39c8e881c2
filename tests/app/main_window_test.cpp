// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include "app/PetFrm.h"
#include "games/Games.h"
#include "games/centipet/ZapFrm.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

// The numbers are twips, 15 to a pixel, and follow from the start-up picture, 171 pixels or 2565
// twips wide. The window is 4200 wider than the picture (2565 + 4200 = 6765 = 451 * 15), and the
// controls to its right move with it: Food stands at 2565 + 480 = 3045 and File at 2565 + 2925 =
// 5490. A change to the start-up picture's size therefore shifts most of these values together.
TEST(MainWindow, StartsWithoutAPetFittedAroundTheStartUpPicture) {
    Fixture f;
    PetFrm& p = f.pet();
    EXPECT_EQ(p.Pet.picture(), p.Sun.picture());
    EXPECT_EQ(p.Pet.width(), 171 * 15);
    EXPECT_EQ(p.width(), 451 * 15);
    EXPECT_EQ(p.height(), 4085);
    EXPECT_EQ(p.Border.width(), 2565 + 300);
    EXPECT_EQ(p.Food.left(), 3045);
    EXPECT_EQ(p.Tired.left(), 3765);
    EXPECT_EQ(p.File.left(), 5490);
    EXPECT_EQ(p.Clos.left(), 6135);
    EXPECT_EQ(p.Age.left(), 5415 + 450);
    EXPECT_EQ(p.Hungry.top(), 1200);
    EXPECT_EQ(p.PetsName.caption(), "Nestorby");
    // One check covers the four timers: a single running one makes the whole expression true and
    // fails it.
    EXPECT_FALSE(p.Timer1.enabled() || p.Timer2.enabled() || p.Timer3.enabled() || p.Timer4.enabled());
    EXPECT_FALSE(p.Food.enabled() || p.Sleep.enabled() || p.Edit.enabled());
    EXPECT_EQ(std::make_tuple(p.Amin, p.Amax, p.Smin, p.Smax), std::make_tuple(1, 5, 1, 5));
    EXPECT_EQ(p.PetDog.initDir, f.dir.path());
    EXPECT_EQ(p.Food.picture(), p.foodn.picture());
    // Checked on its own because the comparison at the top says that the two pictures agree, not
    // that there is one.
    EXPECT_FALSE(p.Sun.picture().isNull());
}

TEST(MainWindow, ASmallPetKeepsTheLeastSize) {
    Fixture f;
    PetFrm& p = f.pet();
    // Ten pixels are 150 twips, small enough for the height to hit its lower limit while the width
    // still follows the picture.
    p.Pet.setPicture(Picture(QPixmap(10, 10)));
    p.FitWindow();
    EXPECT_EQ(p.width(), 150 + 4200);  // fitting: the picture plus 4200 twips
    EXPECT_EQ(p.height(), 3855);       // 150 + 560 would be too low: the least height holds
}

TEST(MainWindow, MenuButtonsAndKeysPopUpMenusInTheSamePlace) {
    Fixture f;
    PetFrm& p = f.pet();
    p.File_Click();
    p.Form_KeyDown(Qt::Key_F);
    p.Edit_Click();
    p.Help_Click();
    p.Form_KeyDown(Qt::Key_H);
    // Has to be an ASSERT: the lambda below indexes popups without a check, so a shorter list must
    // stop the test here.
    ASSERT_EQ(f.dialogs.popups.size(), 5u);
    auto at = [&](int i) {
        return std::make_tuple(f.dialogs.popups[i].caption, f.dialogs.popups[i].x, f.dialogs.popups[i].y);
    };
    // 5490 is File's left edge in the start-up layout, so this menu opens at x 5330 and y 900. The
    // entries stand in call order, which makes 1 the F key and 4 the H key.
    EXPECT_EQ(at(0), std::make_tuple(QString("File"), 5490 - 160, 600 + 300));
    EXPECT_EQ(at(1), at(0));
    EXPECT_EQ(at(2), std::make_tuple(QString("Edit"), 5490 - 300, 1100 + 300));
    EXPECT_EQ(at(3), std::make_tuple(QString("Help"), 5490 - 200, 1590 + 300));
    EXPECT_EQ(at(4), at(3));
    QStringList captions;
    for (const auto& item : p.Fyle.items()) captions << item.caption;
    EXPECT_EQ(captions, (QStringList{"&New Pet", "&Load Pet", "&Save Pet"}));
}

// A running Timer1 is what makes the pet count as living here, so the test switches the timer
// directly instead of starting a whole life. The age is counted on from the label's caption: 41
// written there becomes 42 at the next key press.
TEST(MainWindow, AgeKeyOnlyForALivingPet) {
    Fixture f;
    PetFrm& p = f.pet();
    p.Form_KeyDown(Qt::Key_QuoteLeft);
    EXPECT_EQ(p.Age.caption(), "0");
    p.Timer1.setEnabled(true);
    p.Age.setCaption("41");
    p.Form_KeyDown(Qt::Key_QuoteLeft);
    EXPECT_EQ(p.Age.caption(), "42");
    p.Timer1.setEnabled(false);          // dead
    p.Form_KeyDown(Qt::Key_AsciiTilde);  // the same key with Shift
    EXPECT_EQ(p.Age.caption(), "42");
}

// The age key is the key left of 1, which writes something else on each layout; the window is
// sent what the display sends for it: its scan code (X11 keycode 49 on every layout), the key
// and the text the layout gives.
TEST(MainWindow, TheKeyLeftOfOneAgesThePetOnEveryLayout) {
    struct Case {
        const char* what;
        int key;
        quint32 scanCode;  // 0: a display that gives none
        quint32 keysym;
        const char* text;
        bool ages;
    };
    // Dead circumflex is listed twice, with scan code 49 where it ages the pet and with 34 where
    // it must not, so the key value alone cannot decide. Where the scan code is 0, the key value
    // is what remains to go by.
    const Case cases[] = {
        {"US `", Qt::Key_QuoteLeft, 49, 0x60, "`", true},
        {"US ~ (Shift)", Qt::Key_AsciiTilde, 49, 0x7e, "~", true},
        {"US ` without a scan code", Qt::Key_QuoteLeft, 0, 0, "`", true},
        {"US ~ without a scan code", Qt::Key_AsciiTilde, 0, 0, "~", true},
        {"German ^ (dead key)", Qt::Key_Dead_Circumflex, 49, 0xfe52, "", true},
        {"German ° (Shift)", Qt::Key_degree, 49, 0xb0, "°", true},
        {"French ²", Qt::Key_twosuperior, 49, 0xb2, "²", true},
        {"Spanish º", Qt::Key_masculine, 49, 0xba, "º", true},
        {"Spanish ª (Shift)", Qt::Key_ordfeminine, 49, 0xaa, "ª", true},
        // The same symbols elsewhere on the keyboard are other keys.
        {"French ^ (dead key, right of P)", Qt::Key_Dead_Circumflex, 34, 0xfe52, "", false},
        {"Spanish ` (dead key, right of P)", Qt::Key_Dead_Grave, 34, 0xfe50, "", false},
        {"German 1", Qt::Key_1, 10, 0x31, "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so that neither an age nor a popup carries over from the one
        // before.
        Fixture f;
        PetFrm& p = f.pet();
        p.StartLife();
        p.Age.setCaption(QStringLiteral("5"));
        // The modifier is taken from the label: a row whose text lacks the word Shift is sent
        // without it, so rewording a label can change what is tested.
        const Qt::KeyboardModifiers modifiers =
            QString::fromUtf8(c.what).contains("Shift") ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, c.key, modifiers, c.scanCode, c.keysym, 0,
                        QString::fromUtf8(c.text));
        // sendEvent delivers the event before it returns and does not take ownership, so the event
        // may live on the stack and the age can be read straight away.
        QCoreApplication::sendEvent(p.widget(), &press);
        EXPECT_EQ(p.Age.caption(), c.ages ? "6" : "5");
        // The key must not be taken for one of the keys that open a menu, whichever character the
        // layout gives.
        EXPECT_TRUE(f.dialogs.popups.empty());
    }
}

TEST(MainWindow, ExitAsksOnlyWhileAPetLives) {
    // An empty answer means that no question is expected. Of the three answers, Cancel alone keeps
    // the program running; No and Yes both end it.
    struct Case {
        bool alive;
        std::optional<MsgAnswer> answer;
        bool ends;
    };
    for (const Case& c : {Case{false, std::nullopt, true}, Case{true, MsgAnswer::No, true},
                          Case{true, MsgAnswer::Cancel, false}, Case{true, MsgAnswer::Yes, true}}) {
        Fixture f;
        PetFrm& p = f.pet();
        if (c.alive) p.StartLife();
        // Queued before the click, because the question is asked and answered within Clos_Click.
        if (c.answer) f.dialogs.answers.push_back(*c.answer);
        p.Clos_Click();
        EXPECT_EQ(f.modal.ended > 0, c.ends);
        EXPECT_EQ(f.dialogs.messages.size(), c.alive ? 1u : 0u);
        if (c.alive) {
            EXPECT_EQ(f.dialogs.messages[0].text, "               Save current pet before closing?");
            EXPECT_EQ(f.dialogs.messages[0].title, "Save First?");
            EXPECT_EQ(f.dialogs.messages[0].buttons, MsgButtons::YesNoCancel);
        }
        // An empty optional never equals a value, so the case without a pet skips this. After
        // Cancel the pet must live on, with its timers still running.
        if (c.answer == MsgAnswer::Cancel) {
            EXPECT_TRUE(p.Timer1.enabled() && p.Timer3.enabled());
        }
    }
}

// Unlike the Exit button, this way out asks nothing even though a pet is alive, and it ends the
// program exactly once.
TEST(MainWindow, DesktopCloseEndsAtOnce) {
    Fixture f;
    f.pet().StartLife();
    EXPECT_FALSE(f.pet().Form_QueryUnload());
    EXPECT_EQ(f.modal.ended, 1);
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(MainWindow, ButtonFaces) {
    Fixture f;
    PetFrm& p = f.pet();
    // The first argument picks the button (4 is Food, 6 is Happy), the second tells what is held:
    // 0 gives the u face and 1 the d face. For the menu buttons below, 2 gives the u face as well.
    p.CareButton_MouseMove(4, 0);
    EXPECT_EQ(p.Food.picture(), p.foodu.picture());
    p.CareButton_MouseMove(4, 1);
    EXPECT_EQ(p.Food.picture(), p.foodd.picture());
    // Letting go returns to the n face, not to the u face that hovering shows.
    p.CareButton_MouseUp(4);
    EXPECT_EQ(p.Food.picture(), p.foodn.picture());
    p.MenuButton_MouseMove(1, 1);
    EXPECT_EQ(p.File.picture(), p.filed.picture());
    p.MenuButton_MouseMove(1, 2);
    EXPECT_EQ(p.File.picture(), p.fileu.picture());
    p.MenuButton_MouseDown(3);
    EXPECT_EQ(p.Help.picture(), p.helpd.picture());

    // The sleep button keeps its set (asleep: wake faces) when the mouse leaves for the window.
    p.Sleep.setPicture(p.waken.picture());
    // The picture the button holds is also its state: starting from waken, hovering and pressing
    // must pick from the wake faces, never from the sleep ones.
    p.Sleep_MouseMove(0);
    EXPECT_EQ(p.Sleep.picture(), p.wakeu.picture());
    p.Sleep_MouseDown();
    EXPECT_EQ(p.Sleep.picture(), p.waked.picture());
    p.CareButton_MouseMove(6, 0);
    EXPECT_EQ(p.Happy.picture(), p.happyu.picture());
    p.Form_MouseMove(0, 10, 10);
    EXPECT_EQ(p.Sleep.picture(), p.waken.picture());
    EXPECT_EQ(p.Happy.picture(), p.happyn.picture());
    // Menu buttons rest on their u face, while care buttons rest on their n face.
    EXPECT_EQ(p.Help.picture(), p.helpu.picture());
    p.Sleep.setPicture(p.sleepd.picture());
    p.PetsName_MouseMove(0);
    EXPECT_EQ(p.Sleep.picture(), p.sleepn.picture());
    // Buttons(5) leaves the sleep button alone.
    p.Sleep.setPicture(p.sleepu.picture());
    p.Buttons(5);
    EXPECT_EQ(p.Sleep.picture(), p.sleepu.picture());
}

// What the window shows of a control, on the window's own background.
QImage shotOf(PetFrm& p, const Control& c) {
    // Control positions are in twips and grab takes pixels, hence px on each value.
    return p.widget()->grab(QRect(px(c.left()), px(c.top()), px(c.width()), px(c.height()))).toImage();
}

// The darkness of a picture on white: 0 for a white one.
double ink(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += 255 - qGray(image.pixel(x, y));
    // The mean over the pixels, from 0 for white to 255 for black, so a picture that is half black
    // gives about 127. The image must not be empty, or this divides by zero.
    return sum / (image.width() * image.height());
}

TEST(MainWindow, AgeShowsWholeHoweverOld) {
    Fixture f;
    PetFrm& p = f.pet();
    // Taken before the loop, while the start-up caption is still in place, as the size to compare
    // with.
    const int fullSize = p.Age.fittedFont().pixelSize();
    for (const char* age : {"0", "999", "12346", "20160", "99999", "2147483647"}) {
        SCOPED_TRACE(age);
        p.Age.setCaption(QString::fromLatin1(age));
        const QImage shot = shotOf(p, p.Age);
        // The copy below drops three columns on each side, so a narrower shot would leave nothing
        // to measure.
        ASSERT_GT(shot.width(), 6);
        // The digits are drawn, and the columns just inside the border stay clear of them: the
        // number is not cut off on either side.
        EXPECT_GT(ink(shot.copy(3, 1, shot.width() - 6, shot.height() - 2)), 0.0);
        // In a shot 30 pixels wide these are columns 1, 2, 27 and 28, while the ink is looked for
        // in 3 to 26. Columns 0 and 29 hold the border and are left out, as are the first and last
        // rows.
        for (int x : {1, 2, shot.width() - 3, shot.width() - 2}) {
            for (int y = 1; y < shot.height() - 1; ++y)
                ASSERT_GE(qGray(shot.pixel(x, y)), 160) << "column " << x << ", row " << y;
        }
    }
    // Short ages keep the full size, five digits stay large enough to read.
    p.Age.setCaption(QStringLiteral("999"));
    // The loop ended with ten digits in the box, so this also shows that the font grows back for a
    // shorter number.
    EXPECT_EQ(p.Age.fittedFont().pixelSize(), fullSize);
    p.Age.setCaption(QStringLiteral("99999"));
    EXPECT_LT(p.Age.fittedFont().pixelSize(), fullSize);
    EXPECT_GE(p.Age.fittedFont().pixelSize(), 13);
}

TEST(MainWindow, DisabledPictureButtonsAreFadedButKeepTheirPictures) {
    Fixture f;
    PetFrm& p = f.pet();
    struct Button {
        Image& button;
        Image& face;
    };
    const Button buttons[] = {{p.File, p.fileu},    {p.Edit, p.editu},   {p.Help, p.helpu},
                              {p.Food, p.foodn},    {p.Sleep, p.sleepn}, {p.Happy, p.happyn},
                              {p.Health, p.healthn}};
    for (const Button& b : buttons) {
        // Some of these buttons are disabled at start-up, so each is enabled first to measure its
        // normal darkness.
        b.button.setEnabled(true);
        const double normal = ink(shotOf(p, b.button));
        b.button.setEnabled(false);
        const double faded = ink(shotOf(p, b.button));
        // The lower bound catches a button that vanishes, the upper one a button that hardly
        // fades: a normal darkness of 50 must drop to between 5 and 30.
        EXPECT_GT(faded, 0.1 * normal);
        EXPECT_LT(faded, 0.6 * normal);
        // The faces are still told apart by the picture each button holds.
        EXPECT_EQ(b.button.picture(), b.face.picture());
    }
    p.Form_MouseMove(0, 10, 10);
    // The disabled sleep button must still be recognised by its picture after the mouse has left,
    // since its face tells which set it is in.
    EXPECT_TRUE(p.ShowsSleepFace());
    EXPECT_EQ(p.Food.picture(), p.foodn.picture());

    // A game's disabled pictures are drawn as they are.
    ZapFrm& zap = f.program->game<ZapFrm>();
    Image& monster = zap.Monster(0);
    // The same picture that fades on the main window's Food button, so a difference in drawing
    // comes from the window and not from the picture.
    monster.setPicture(p.foodn.picture());
    auto shot = [&] {
        return zap.widget()->grab(QRect(px(monster.left()), px(monster.top()), 41, 41)).toImage();
    };
    monster.setEnabled(true);
    const QImage enabled = shot();
    monster.setEnabled(false);
    EXPECT_TRUE(shot() == enabled);
}

TEST(MainWindow, MinimiseShowsTheProgramNameInTheTaskbar) {
    Fixture f;
    f.pet().Min_Click();
    // The caption is what a desktop writes on the taskbar button, so it is read after the click.
    EXPECT_EQ(f.pet().caption(), "Nestorby");
}

}  // namespace
}  // namespace nb::test
