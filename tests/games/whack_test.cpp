// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPixmap>
#include <QWidget>

#include "GameChecks.h"
#include "GrownPet.h"
#include "games/whack/WhackFrm.h"
#include "support/PlayFromButton.h"

namespace nb::test {
namespace {

TEST(Whack, DrawnByItsCareButtonBehindItsTitleCard) {
    expectDrawnBehindItsTitleCard<WhackFrm>(
        {"Food 180", &PetFrm::Food_Click, false, 180, &frmSplash::Whack, 300, 54, 4575, 855, false});
}

TEST(Whack, WindowSizeAndClosePlace) {
    expectFramePlace<WhackFrm>({4065, 2640, 3700, 0});
}

// The draw that makes a tick come out with x (1 to 60).
double drawX(int x) {
    return (x - 0.5) / 60.0;
}

// A Whack game set up as its launch does, played by calling its handlers.
struct WhackGame : GrownPet {
    WhackGame() : g(program->game<WhackFrm>()) { g.SetUp(); }
    int shownHole() const {
        int shown = -1;
        for (int i = 0; i <= 5; ++i) {
            if (!g.Pop(i).visible()) continue;
            if (shown != -1) return -2;  // more than one piece up
            shown = i;
        }
        return shown;
    }
    void hit() { g.Pop_MouseDown(0, 1, 100, 100); }
    QString whack() { return pet().SoundWhack.caption(); }
    WhackFrm& g;
};

TEST(Whack, TickTakesDownThePieceUpAndPopsTheDrawnHole) {
    struct Case {
        const char* upBefore;  // tag of Timer1
        const char* flagBefore;
        int x;
        double intervalDraw;
        int hole;  // -1: none
        const char* flagAfter;
        int interval;
    };
    const Case cases[] = {
        {"", "False", 7, 0.5, 1, "True", 700},         // x mod 6 picks the hole
        {"", "", 6, 0.0, 0, "True", 200},              // hole 0 from a multiple of six
        {"4", "False", 59, 0.99999, 5, "True", 1199},  // the old piece goes down
        {"3", "False", 3, 0.25, 3, "False", 450},      // same hole from its own number: stays spent
        {"3", "False", 9, 0.25, 3, "True", 450},       // same hole from another number: re-armed
        {"0", "False", 6, 0.25, 0, "True", 450},       // hole 0 is never its own draw
        {"2", "False", 60, 0.1, -1, "True", 300},      // nothing comes up, yet the flag re-arms
        {"", "False", 60, 0.1, -1, "True", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "up '" << c.upBefore << "', x " << c.x);
        WhackGame f;
        ASSERT_TRUE(f.loaded);
        const QString up = QString::fromLatin1(c.upBefore);
        if (!up.isEmpty()) f.g.Pop(up.toInt()).setVisible(true);
        f.g.Timer1.setTag(up);
        f.g.Label1.setTag(QString::fromLatin1(c.flagBefore));
        f.random.push({drawX(c.x), c.intervalDraw});
        const int reseeds = f.random.reseeds;
        f.g.Timer1_Timer();
        EXPECT_EQ(f.shownHole(), c.hole);
        EXPECT_EQ(f.g.Timer1.tag(), c.hole < 0 ? QString() : QString::number(c.hole));
        EXPECT_EQ(f.g.Label1.tag(), QString::fromLatin1(c.flagAfter));
        EXPECT_EQ(f.g.Timer1.interval(), c.interval);
        EXPECT_EQ(f.random.reseeds, reseeds + 2);
        EXPECT_TRUE(f.random.queue.empty());
        EXPECT_EQ(f.g.Label1.caption(), QStringLiteral("0"));
        EXPECT_TRUE(f.sound.played.isEmpty());
    }
}

TEST(Whack, EachPieceScoresOnceButEveryPressSounds) {
    WhackGame f;
    ASSERT_TRUE(f.loaded);
    f.random.push({drawX(2), 0.5});
    f.g.Timer1_Timer();
    f.hit();
    f.hit();
    EXPECT_EQ(f.g.Label1.caption(), QStringLiteral("1"));
    EXPECT_EQ(f.g.Label1.tag(), QStringLiteral("False"));
    EXPECT_EQ(f.sound.played, (QStringList{f.whack(), f.whack()}));
    EXPECT_TRUE(f.g.Pop(2).visible());  // a hit piece stays up until the tick

    // The same hole again: its own number keeps it spent, another number brings a fresh piece.
    f.random.push({drawX(2), 0.5, drawX(8), 0.5});
    f.g.Timer1_Timer();
    f.hit();
    EXPECT_EQ(f.g.Label1.caption(), QStringLiteral("1"));
    f.g.Timer1_Timer();
    f.hit();
    EXPECT_EQ(f.g.Label1.caption(), QStringLiteral("2"));
    EXPECT_EQ(f.shownHole(), 2);
}

// Where the mouse lands on the shown window: the toolkit sends a press to the topmost widget
// there, or to the window itself.
void pressAt(Form& form, int leftTwips, int topTwips) {
    const QPoint at(px(leftTwips), px(topTwips));
    QWidget* target = form.widget()->childAt(at);
    if (!target) target = form.widget();
    sendMouse(target, QEvent::MouseButtonPress, target->mapFrom(form.widget(), at));
    sendMouse(target, QEvent::MouseButtonRelease, target->mapFrom(form.widget(), at));
}

TEST(Whack, OnlyAPressOnAPieceThatIsUpCounts) {
    WhackGame f;
    ASSERT_TRUE(f.loaded);
    f.g.show();
    f.random.push({drawX(4), 0.5});
    f.g.Timer1_Timer();
    ASSERT_EQ(f.shownHole(), 4);
    const Image& up = f.g.Pop(4);
    const Image& empty = f.g.Pop(1);
    pressAt(f.g, f.g.Hole(1).left() + 600, f.g.Hole(1).top() + 120);  // an empty hole
    pressAt(f.g, empty.left() + 30, empty.top() + 30);                // where its piece would be
    pressAt(f.g, 2000, 100);                                          // the field
    EXPECT_EQ(f.g.Label1.caption(), QStringLiteral("0"));
    EXPECT_TRUE(f.sound.played.isEmpty());
    pressAt(f.g, up.left() + 30, up.top() + 30);
    EXPECT_EQ(f.g.Label1.caption(), QStringLiteral("1"));
    EXPECT_EQ(f.sound.played, QStringList{f.whack()});
    f.g.hide();
}

TEST(Whack, TheHolesLieBeneathTheFoodAndTheScoreShows) {
    WhackGame f;
    ASSERT_TRUE(f.loaded);
    const QColor food(0xFF, 0x00, 0xFF);
    QPixmap solid(60, 60);  // a piece at its nominal 900 x 900
    solid.fill(food);
    const QColor hole = f.g.Hole(0).fillColor();
    ASSERT_NE(hole, f.g.backColor());
    for (int i = 0; i <= 5; ++i) {
        SCOPED_TRACE(i);
        f.g.Pop(i).setPicture(Picture(solid));
        f.g.Pop(i).setVisible(true);
        const QImage shot = f.g.widget()->grab().toImage();
        const Shape& oval = f.g.Hole(i);
        // The piece's lower edge lies across its hole; the hole shows on either side of it.
        EXPECT_EQ(shot.pixelColor(px(oval.left() + 645), px(oval.top() + 60)), food);
        EXPECT_EQ(shot.pixelColor(px(oval.left() + 150), px(oval.top() + 120)), hole);
        EXPECT_EQ(shot.pixelColor(px(oval.left() + 1140), px(oval.top() + 120)), hole);
        f.g.Pop(i).setVisible(false);
    }
    // The score: its digit in black on white, inside the border.
    f.g.Label1.setCaption(QStringLiteral("8"));
    const QImage shot = f.g.widget()->grab().toImage();
    const QRect label(px(3690) + 2, px(2265) + 2, px(390) - 4, px(390) - 4);
    int white = 0, dark = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c == QColor(Qt::white)) ++white;
            if (c.lightness() < 100) ++dark;
        }
    }
    EXPECT_GT(white, label.width() * label.height() / 2);
    EXPECT_GT(dark, 10);
}

// Plays Whack from the food button: the title card ends on its tick and the driver plays.
struct FedFromTheButton : GrownPet {
    void play(std::function<void(WhackFrm&)> game) {
        playFromButton(*this, &PetFrm::Food_Click, {drawFor(180, false)}, std::move(game));
    }
};

TEST(Whack, TenthHitEndsTheGameAtOnceAndIsRewarded) {
    FedFromTheButton f;
    ASSERT_TRUE(f.loaded);
    f.pet().Hungry.setHeight(1000);
    int hits = 0;
    f.play([&](WhackFrm& g) {
        EXPECT_EQ(f.timers(), (std::array<bool, 4>{true, false, false, false}));
        while (g.visible() && hits < 20) {
            f.random.push({drawX(hits % 59 + 1), 0.5});
            g.Timer1_Timer();
            const int hole = g.Timer1.tag().toInt();
            g.Pop_MouseDown(hole, 1, 0, 0);
            ++hits;
        }
    });
    WhackFrm& g = f.program->game<WhackFrm>();
    EXPECT_EQ(hits, 10);
    EXPECT_FALSE(g.visible());
    EXPECT_FALSE(g.Timer1.enabled());
    for (int i = 0; i <= 5; ++i) EXPECT_FALSE(g.Pop(i).visible()) << i;
    EXPECT_EQ(g.Label1.caption(), QStringLiteral("0"));
    EXPECT_EQ(f.sound.played.size(), 10);
    EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("1"));
    EXPECT_EQ(f.pet().Hungry.height(), 1470);  // the reward, then one needs tick
    EXPECT_EQ(f.timers(), (std::array<bool, 4>{true, true, true, true}));
}

TEST(Whack, CloseButtonClearsTheFieldAndForfeitsTheReward) {
    FedFromTheButton f;
    ASSERT_TRUE(f.loaded);
    f.pet().Hungry.setHeight(1000);
    f.play([&](WhackFrm& g) {
        f.random.push({drawX(5), 0.5});
        g.Timer1_Timer();
        g.Pop_MouseDown(5, 2, 0, 0);  // the right button hits too
        EXPECT_EQ(g.Label1.caption(), QStringLiteral("1"));
        g.Clos_Click();
    });
    WhackFrm& g = f.program->game<WhackFrm>();
    EXPECT_FALSE(g.visible());
    EXPECT_FALSE(g.Timer1.enabled());
    for (int i = 0; i <= 5; ++i) EXPECT_FALSE(g.Pop(i).visible()) << i;
    EXPECT_EQ(g.Label1.caption(), QStringLiteral("0"));
    EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("0"));
    EXPECT_EQ(f.pet().Hungry.height(), 970);  // only the needs tick
}

TEST(Whack, SetUpClearsTheFieldButKeepsTheFlagTheTagAndTheInterval) {
    FedFromTheButton f;
    ASSERT_TRUE(f.loaded);
    WhackFrm& g = f.program->game<WhackFrm>();
    g.Pop(3).setVisible(true);
    g.Timer1.setTag(QStringLiteral("3"));
    g.Label1.setTag(QStringLiteral("False"));
    g.Label1.setCaption(QStringLiteral("7"));
    g.Timer1.setInterval(345);
    f.play([&](WhackFrm& game) {
        EXPECT_TRUE(game.Timer1.enabled());
        for (int i = 0; i <= 5; ++i) EXPECT_FALSE(game.Pop(i).visible()) << i;
        EXPECT_EQ(game.Label1.caption(), QStringLiteral("0"));
        EXPECT_EQ(game.Timer1.tag(), QStringLiteral("3"));
        EXPECT_EQ(game.Label1.tag(), QStringLiteral("False"));
        EXPECT_EQ(game.Timer1.interval(), 345);
        // The first tick finds hole 3 already down and takes nothing else down.
        f.random.push({drawX(3), 0.5});
        game.Timer1_Timer();
        EXPECT_TRUE(game.Pop(3).visible());
        EXPECT_EQ(game.Label1.tag(), QStringLiteral("False"));
        game.Clos_Click();
    });
}

}  // namespace
}  // namespace nb::test
