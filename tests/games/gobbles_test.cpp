// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameChecks.h"
#include "GrownPet.h"
#include "games/gobbles/FeedFrm.h"
#include "support/PlayFromButton.h"

namespace nb::test {
namespace {

// Tests a game in which the pet runs after pieces of food, one timer tick at a time. A key only
// stores a direction in Pet's tag; the tick does the moving, the biting, the laying of food and
// the edge check, and keeps the score in Label1. GobblesGame calls the handlers on a window
// already set up, while FedFromTheButton starts from the care button and so covers the reward too.
// Food is placed by scripted random numbers, which must be pushed before the tick that lays a
// piece.
TEST(Gobbles, DrawnByItsCareButtonBehindItsTitleCard) {
    expectDrawnBehindItsTitleCard<FeedFrm>(
        {"Food 2", &PetFrm::Food_Click, false, 2, &frmSplash::Gobbles, 250, 171, 3855, 2730, true});
}

TEST(Gobbles, WindowSizeAndClosePlace) {
    expectFramePlace<FeedFrm>({3825, 3825, 3130, 0});
}

// A Gobbles game set up as its launch does, played by calling its handlers.
struct GobblesGame : GrownPet {
    // SetUp takes no random number, so the draws a test pushes afterwards are all left for the
    // food.
    GobblesGame() : g(program->game<FeedFrm>()) { g.SetUp(); }
    void foodAt(int left, int top, bool visible = true) {
        g.Food.move(left, top);
        g.Food.setVisible(visible);
    }
    void petAt(int left, int top, const char* dir = "", int score = 0) {
        g.Pet.move(left, top);
        g.Pet.setTag(QString::fromLatin1(dir));
        g.Label1.setCaption(QString::number(score));
    }
    QString gulp() { return pet().SoundGulp.caption(); }
    QString yay() { return pet().SoundYay.caption(); }
    QString no() { return pet().SoundNo.caption(); }
    FeedFrm& g;
};

TEST(Gobbles, ArrowKeysSetTheDirectionOtherKeysKeepIt) {
    GobblesGame f;
    // The arrows end on Down, so the other keys that follow must leave exactly that direction in
    // place.
    const std::pair<int, const char*> keys[] = {
        {Qt::Key_Left, "Left"},   {Qt::Key_Up, "Up"},  {Qt::Key_Right, "Right"}, {Qt::Key_Down, "Down"},
        {Qt::Key_Return, "Down"}, {Qt::Key_A, "Down"}, {Qt::Key_F5, "Down"},
    };
    for (const auto& [code, dir] : keys) {
        f.g.Form_KeyDown(code);
        EXPECT_EQ(f.g.Pet.tag(), QString::fromLatin1(dir)) << code;
    }
    EXPECT_EQ(std::make_pair(f.g.Pet.left(), f.g.Pet.top()), std::make_pair(0, 0));  // keys never move
}

// Sends the key to the window's widget instead of calling Form_KeyDown, so the route from window
// to handler is covered.
TEST(Gobbles, ArrowKeysReachTheGameWindow) {
    GobblesGame f;
    f.g.show();
    pressKey(f.g.widget(), Qt::Key_Down);
    EXPECT_EQ(f.g.Pet.tag(), QStringLiteral("Down"));
    f.g.hide();
}

struct MoveCase {
    const char* dir;
    int score;
    int dLeft, dTop;
    MemberOf<FeedFrm, Image> facing;
};

// A step is 80 plus 30 for each point of score, so score 3 moves 170. An empty direction moves
// nothing and keeps the picture.
TEST(Gobbles, EachTickStepsFurtherTheHigherTheScore) {
    const MoveCase cases[] = {
        {"Right", 0, 80, 0, &FeedFrm::E}, {"Left", 1, -110, 0, &FeedFrm::W}, {"Up", 2, 0, -140, &FeedFrm::N},
        {"Down", 3, 0, 170, &FeedFrm::S}, {"Right", 4, 200, 0, &FeedFrm::E}, {"", 2, 0, 0, &FeedFrm::W},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir << " at score " << c.score);
        GobblesGame f;
        ASSERT_TRUE(f.loaded);
        // Visible and far from the pet, so the tick neither bites nor lays a piece and the step is
        // all that changes.
        f.foodAt(200, 3000);
        f.petAt(1500, 1500, c.dir, c.score);
        f.g.Pet.setPicture(f.g.W.picture());
        f.g.Timer1_Timer();
        EXPECT_EQ(f.g.Pet.left(), 1500 + c.dLeft);
        EXPECT_EQ(f.g.Pet.top(), 1500 + c.dTop);
        EXPECT_EQ(f.g.Pet.picture(), (f.g.*c.facing).picture());
        EXPECT_EQ(f.g.Label1.caption(), QString::number(c.score));
        EXPECT_TRUE(f.sound.played.isEmpty());
    }
}

struct BiteCase {
    int dLeft, dTop;  // food's corner from the pet's corner
    bool foodVisible;
    bool bites;
};

// Both offsets from the pet's corner to the food's must lie strictly between -50 and 425: -49 and
// 424 bite, -50 and 425 do not.
TEST(Gobbles, BiteBoxIsStrictAroundThePetsCorner) {
    const BiteCase cases[] = {
        {-50, 0, true, false},  {-49, 0, true, true},    {424, 0, true, true},    {425, 0, true, false},
        {0, -50, true, false},  {0, -49, true, true},    {0, 424, true, true},    {0, 425, true, false},
        {-49, 424, true, true}, {425, 425, true, false}, {100, 100, false, true},  // a hidden piece still
                                                                                   // counts where it lies
    };
    for (const BiteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dLeft << "," << c.dTop << (c.foodVisible ? "" : " hidden"));
        GobblesGame f;
        ASSERT_TRUE(f.loaded);
        f.petAt(1000, 1000);
        f.foodAt(1000 + c.dLeft, 1000 + c.dTop, c.foodVisible);
        // A tick lays a piece after a bite or when none is showing, and each laying takes two
        // numbers.
        if (c.bites || !c.foodVisible) f.random.push({0.5, 0.25});
        f.g.Timer1_Timer();
        EXPECT_EQ(f.g.Label1.caption(), QString::fromLatin1(c.bites ? "1" : "0"));
        EXPECT_EQ(f.sound.played, c.bites ? QStringList{f.gulp()} : QStringList{});
        EXPECT_TRUE(f.g.Food.visible());
        if (c.bites) {
            EXPECT_EQ(std::make_pair(f.g.Food.left(), f.g.Food.top()), std::make_pair(975, 1750));
        }
        EXPECT_TRUE(f.random.queue.empty());
    }
}

// Each coordinate is the whole part of 3100 times the draw, plus 200: 0.25 gives 775 + 200 = 975,
// and a draw just under 1 stops at 3299. The first number sets the top, the second the left, and
// one reseed covers both.
TEST(Gobbles, NewFoodComesFromTwoFreshDrawsTopFirst) {
    struct Case {
        double r1, r2;
        int top, left;
    };
    const Case cases[] = {{0.0, 0.0, 200, 200}, {0.5, 0.25, 1750, 975}, {0.99999999, 0.9999, 3299, 3299}};
    for (const Case& c : cases) {
        GobblesGame f;
        ASSERT_TRUE(f.loaded);
        ASSERT_FALSE(f.g.Food.visible());
        f.random.push({c.r1, c.r2});
        const int reseeds = f.random.reseeds;
        f.g.Timer1_Timer();  // the pet stands in its corner, the first piece is laid
        EXPECT_TRUE(f.g.Food.visible());
        EXPECT_EQ(f.g.Food.top(), c.top);
        EXPECT_EQ(f.g.Food.left(), c.left);
        EXPECT_EQ(f.random.reseeds, reseeds + 1);
        EXPECT_EQ(std::make_pair(f.g.Pet.left(), f.g.Pet.top()), std::make_pair(0, 0));
        // Bites are judged before the new piece is laid. At 200,200 it is already within reach of
        // the pet at 0,0, yet it does not count until the next tick.
        EXPECT_EQ(f.g.Label1.caption(), QStringLiteral("0"));
        EXPECT_TRUE(f.sound.played.isEmpty());
    }
}

struct EdgeCase {
    const char* dir;
    int left, top;
    bool off;
};

// The pet may stand from 0 to 3130 on both axes. From 2990 a step lands exactly on 3130 and stays
// on the field, from 2991 it lands on 3131 and is off; from 139 it leads to -1.
TEST(Gobbles, RunningOffTheFieldLosesTheBitesAndGoesBackToTheCorner) {
    // Score 2: steps of 140.
    const EdgeCase cases[] = {
        {"Right", 2990, 1000, false}, {"Right", 2991, 1000, true}, {"Left", 140, 1000, false},
        {"Left", 139, 1000, true},    {"Up", 1000, 139, true},     {"Down", 1000, 2990, false},
        {"Down", 1000, 2991, true},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir << " from " << c.left << "," << c.top);
        GobblesGame f;
        ASSERT_TRUE(f.loaded);
        f.foodAt(1800, 1800);
        f.petAt(c.left, c.top, c.dir, 2);
        f.g.Timer1_Timer();
        if (c.off) {
            EXPECT_EQ(std::make_pair(f.g.Pet.left(), f.g.Pet.top()), std::make_pair(0, 0));
            EXPECT_EQ(f.g.Pet.tag(), QString());
            EXPECT_EQ(f.g.Label1.caption(), QStringLiteral("0"));
            EXPECT_FALSE(f.g.Food.visible());
            EXPECT_EQ(f.sound.played, QStringList{f.no()});
        } else {
            EXPECT_EQ(f.g.Pet.tag(), QString::fromLatin1(c.dir));
            EXPECT_EQ(f.g.Label1.caption(), QStringLiteral("2"));
            EXPECT_TRUE(f.g.Food.visible());
            EXPECT_TRUE(f.sound.played.isEmpty());
        }
        // Leaving the field is a setback and not the end of the game, so the timer keeps running.
        EXPECT_TRUE(f.g.Timer1.enabled());
    }
}

// Plays Gobbles from the food button: the title card ends on its tick and the driver runs the
// game tick by tick.
struct FedFromTheButton : GrownPet {
    // Only the button's choice of game is scripted here. A test sets the numbers for the food
    // inside its callback, once the game has started.
    void play(std::function<void(FeedFrm&)> game) {
        playFromButton(*this, &PetFrm::Food_Click, {drawFor(2, false)}, std::move(game));
    }
};

TEST(Gobbles, FifthBiteEndsTheGameInItsTickAndIsRewarded) {
    FedFromTheButton f;
    ASSERT_TRUE(f.loaded);
    f.pet().Hungry.setHeight(1000);
    int ticks = 0;
    f.play([&](FeedFrm& g) {
        EXPECT_TRUE(g.Timer1.enabled());
        EXPECT_EQ(g.Pet.picture(), g.E.picture());
        // Every piece is laid at 200,200, under the pet waiting in its corner.
        f.random.fallback = 0.0;
        // The winning tick hides the window and so ends the loop; the limit of 20 stops it if that
        // never happens.
        while (g.visible() && ticks < 20) {
            g.Timer1_Timer();
            ++ticks;
        }
    });
    FeedFrm& g = f.program->game<FeedFrm>();
    EXPECT_EQ(ticks, 6);  // one to lay the first piece, five bites
    EXPECT_EQ(g.Label1.caption(), QStringLiteral("5"));
    EXPECT_FALSE(g.Timer1.enabled());
    EXPECT_TRUE(g.Food.visible());  // the next game starts with a piece on the field
    const QString gulp = f.pet().SoundGulp.caption();
    EXPECT_EQ(f.sound.played, (QStringList{gulp, gulp, gulp, gulp, gulp, f.pet().SoundYay.caption()}));
    EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("1"));
    EXPECT_EQ(f.pet().Hungry.height(), 1470);
}

// A winning tick does not stop at the win: the edge check still runs, so the sounds come as gulp,
// yay, no, and score and food are cleared. The win has already counted, hence the same 1470 as
// after an ordinary one.
TEST(Gobbles, FifthBiteOffTheFieldStillWinsButLeavesScoreZero) {
    FedFromTheButton f;
    ASSERT_TRUE(f.loaded);
    f.pet().Hungry.setHeight(1000);
    f.play([&](FeedFrm& g) {
        g.Pet.move(3000, 1000);
        g.Pet.setTag(QStringLiteral("Right"));
        g.Label1.setCaption(QStringLiteral("4"));
        g.Food.move(3300, 1000);
        g.Food.setVisible(true);
        // The fifth bite still lays another piece, which uses these two numbers, and running off
        // the field then hides it.
        f.random.push({0.5, 0.5});
        g.Timer1_Timer();  // steps 200 to 3200: a bite, and off the field
    });
    FeedFrm& g = f.program->game<FeedFrm>();
    PetFrm& p = f.pet();
    EXPECT_FALSE(g.visible());
    EXPECT_EQ(f.sound.played,
              (QStringList{p.SoundGulp.caption(), p.SoundYay.caption(), p.SoundNo.caption()}));
    EXPECT_EQ(g.Label1.caption(), QStringLiteral("0"));
    EXPECT_EQ(std::make_pair(g.Pet.left(), g.Pet.top()), std::make_pair(0, 0));
    EXPECT_FALSE(g.Food.visible());
    EXPECT_EQ(p.Clos.tag(), QStringLiteral("1"));
    EXPECT_EQ(p.Hungry.height(), 1470);
}

// Leaves the traces of an earlier game in the window, then starts through the button. Position,
// direction, picture and score must be cleared, but the piece at 640,2210 must stay.
TEST(Gobbles, SetUpStartsFromTheCornerAndKeepsTheFood) {
    FedFromTheButton f;
    ASSERT_TRUE(f.loaded);
    FeedFrm& g = f.program->game<FeedFrm>();
    g.Pet.move(2000, 900);
    g.Pet.setTag(QStringLiteral("Up"));
    g.Pet.setPicture(g.N.picture());
    g.Label1.setCaption(QStringLiteral("3"));
    g.Food.move(640, 2210);
    g.Food.setVisible(true);
    f.play([&](FeedFrm& game) {
        EXPECT_TRUE(game.Timer1.enabled());
        EXPECT_EQ(std::make_pair(game.Pet.left(), game.Pet.top()), std::make_pair(0, 0));
        EXPECT_EQ(game.Pet.tag(), QString());
        EXPECT_EQ(game.Pet.picture(), game.E.picture());
        EXPECT_EQ(game.Label1.caption(), QStringLiteral("0"));
        EXPECT_EQ(std::make_pair(game.Food.left(), game.Food.top()), std::make_pair(640, 2210));
        EXPECT_TRUE(game.Food.visible());
        game.Clos_Click();
    });
    EXPECT_FALSE(g.Timer1.enabled());
    EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("0"));
}

}  // namespace
}  // namespace nb::test
