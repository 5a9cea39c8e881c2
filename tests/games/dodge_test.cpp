// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameChecks.h"
#include "GrownPet.h"
#include "games/dodge/FlyFrm.h"
#include "support/PlayFromButton.h"

namespace nb::test {
namespace {

// Tests a game of falling blocks by placing its pieces, calling its handlers and reading the
// positions, tags and sounds that result. State lives in control tags: Timer1 holds the score,
// Dragon the steering direction, and the pet window's Clos reads 0 after closing and 1 after a
// game played to its crash. Random numbers come from a scripted queue, with a fallback once it is
// empty, so they must be pushed before the call that draws them. The last test follows the whole
// path from care button to reward.
TEST(Dodge, DrawnByItsCareButtonsBehindItsTitleCard) {
    const DrawCase cases[] = {
        {"Happy 0", &PetFrm::Happy_Click, true, 0, &frmSplash::Dodge, 249, 90, 3870, 1455, true},
        {"Health 4", &PetFrm::Health_Click, false, 4, &frmSplash::Dodge, 249, 90, 3870, 1455, true},
    };
    for (const DrawCase& c : cases) expectDrawnBehindItsTitleCard<FlyFrm>(c);
}

TEST(Dodge, WindowSizeAndClosePlace) {
    expectFramePlace<FlyFrm>({3240, 4890, 2880, 0});
}

// A Dodge game on a loaded character, driven through its handlers.
struct DodgeGame : GrownPet {
    // GrownPet is built first, so program exists when g is bound. SetUp is not called here: a test
    // either scripts its draw and then calls it, or works on parked blocks without it.
    DodgeGame() : g(program->game<FlyFrm>()) {}
    // Every block parked in the first column, the creature standing still at `left`.
    void clearField(int dragonLeft) {
        // -765 is the resting height. A tick does not drop a block that lies there or higher, so
        // parked blocks stay clear of the creature until their turn in the cycle.
        for (int i = 1; i <= 5; ++i) g.Block(i).move(0, -765);
        g.Dragon.setLeft(dragonLeft);
        g.Dragon.setTag(QString());
    }
    std::array<int, 5> tops() {
        std::array<int, 5> t{};
        for (int i = 1; i <= 5; ++i) t[static_cast<size_t>(i - 1)] = g.Block(i).top();
        return t;
    }
    QString fly() { return pet().SoundFly.caption(); }
    QString no() { return pet().SoundNo.caption(); }
    FlyFrm& g;
};

// The first block is the whole part of five times the draw, plus one: 0.79 gives 3.95 and so block
// 4. Each first block has its own fixed order for the other four.
TEST(Dodge, SetUpDropsARandomFirstBlockAndCyclesTheRestAroundIt) {
    struct Case {
        double r;
        std::array<int, 5> cycle;
    };
    const Case cases[] = {
        {0.0, {1, 5, 2, 4, 3}},  {0.2, {2, 1, 3, 5, 4}},    {0.5, {3, 2, 4, 1, 5}},
        {0.79, {4, 3, 5, 2, 1}}, {0.9999, {5, 4, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        DodgeGame f;
        ASSERT_TRUE(f.loaded);
        f.g.Timer1.setTag(QStringLiteral("345"));  // the last game's score
        f.random.push({c.r});
        const int reseeds = f.random.reseeds;
        f.g.SetUp();
        EXPECT_EQ(f.random.reseeds, reseeds + 1);
        EXPECT_EQ((std::array<int, 5>{f.g.First, f.g.Second, f.g.Third, f.g.Fourth, f.g.Fifth}), c.cycle);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(f.g.Block(i).top(), i == c.cycle[0] ? 0 : -765) << i;
        EXPECT_TRUE(f.g.Timer1.enabled());
        EXPECT_EQ(f.g.Timer1.tag(), QStringLiteral("0"));
    }
}

// Button 1 steers left and 2 right. Button 4 keeps the direction, even an empty one, yet still
// plays the sound. Each case runs on the creature and on the sheet, since both take clicks.
TEST(Dodge, LeftAndRightButtonsSteerAnyButtonPlaysTheSound) {
    struct Case {
        int button;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {1, "", "Left"},      {2, "", "Right"},    {2, "Left", "Right"},
        {1, "Right", "Left"}, {4, "Left", "Left"}, {4, "", ""},
    };
    for (const Case& c : cases) {
        for (bool onDragon : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << c.button << " from '" << c.before << "' on " << (onDragon ? "Dragon" : "Clicks"));
            DodgeGame f;
            ASSERT_TRUE(f.loaded);
            f.g.Dragon.setTag(QString::fromLatin1(c.before));
            if (onDragon)
                f.g.Dragon.on.mouseUp(c.button, 100, 100);
            else
                f.g.Clicks.on.mouseUp(c.button, 1500, 2000);
            EXPECT_EQ(f.g.Dragon.tag(), QString::fromLatin1(c.after));
            EXPECT_EQ(f.g.Dragon.left(), 825);  // a click never moves, the tick does
            EXPECT_EQ(f.sound.played, QStringList{f.fly()});
        }
    }
}

// Asks the shown window which child lies at three points. The sheet must cover the creature but
// leave the close button free, or that button could not be clicked.
TEST(Dodge, ClicksSheetCoversTheFieldBelowTheCloseButton) {
    DodgeGame f;
    ASSERT_TRUE(f.loaded);
    f.g.show();
    QWidget* w = f.g.widget();
    EXPECT_EQ(w->childAt(QPoint(px(1650), px(3000))), f.g.Clicks.widget());
    EXPECT_EQ(w->childAt(QPoint(px(1100), px(4400))), f.g.Clicks.widget());  // over the creature
    EXPECT_EQ(w->childAt(QPoint(px(3000), px(100))), f.g.Clos.widget());
    f.g.hide();
}

TEST(Dodge, ATickCountsTheScoreAndDropsEveryFallingBlock) {
    DodgeGame f;
    ASSERT_TRUE(f.loaded);
    f.clearField(2475);
    f.g.Timer1.setTag(QStringLiteral("41"));
    // The limit is strict: -765 and -800 stay put, while -764 already counts as falling and goes
    // to -664.
    const int tops[5] = {-765, -764, 0, 1234, -800};
    for (int i = 1; i <= 5; ++i) f.g.Block(i).setTop(tops[i - 1]);
    // Goes through the timer's own callback instead of Timer1_Timer, so the connection between the
    // two is checked as well.
    f.g.Timer1.onTimer();
    EXPECT_EQ(f.g.Timer1.tag(), QStringLiteral("42"));
    EXPECT_EQ(f.tops(), (std::array<int, 5>{-765, -664, 100, 1334, -800}));
    EXPECT_TRUE(f.sound.played.isEmpty());
}

// A block at 4700 still moves to 4800 and is parked on the tick after. Its new column is the whole
// part of four times the draw, times 825: 0.74 gives 2.96, so column 2 at 1650.
TEST(Dodge, ABlockReachingTheBottomIsParkedInAFreshRandomColumn) {
    struct Case {
        int top;
        double r;  // negative: no draw expected
        int top2, left;
    };
    const Case cases[] = {
        {4700, -1, 4800, 1650},   {4800, 0.0, -765, 0},       {4800, 0.25, -765, 825},
        {4850, 0.74, -765, 1650}, {4800, 0.9999, -765, 2475},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << " r=" << c.r);
        DodgeGame f;
        ASSERT_TRUE(f.loaded);
        f.clearField(825);
        f.g.Block(3).move(1650, c.top);
        if (c.r >= 0) f.random.push({c.r});
        const int reseeds = f.random.reseeds;
        f.g.Timer1_Timer();
        EXPECT_EQ(f.g.Block(3).top(), c.top2);
        EXPECT_EQ(f.g.Block(3).left(), c.left);
        EXPECT_EQ(f.random.reseeds, reseeds + (c.r >= 0 ? 1 : 0));
        EXPECT_TRUE(f.random.queue.empty());
    }
}

// A block is released when the one before it reaches 500. The first starts at 0 and gets there in
// five ticks; later ones appear at -700 and need twelve, as -700 + 12 * 100 = 500. After the fifth
// block the cycle begins again, with Block(3) at tick 53.
TEST(Dodge, BlocksStartInTheirCycleFirstAfterFiveTicksThenEveryTwelve) {
    DodgeGame f;
    ASSERT_TRUE(f.loaded);
    f.clearField(2475);    // every block falls in the first column, far from the creature
    f.random.push({0.5});  // First = 3: cycle 3, 2, 4, 1, 5
    f.g.SetUp();
    f.random.fallback = 0.0;                  // parked blocks stay in the first column
    std::vector<std::pair<int, int>> starts;  // tick, block
    for (int tick = 1; tick <= 70; ++tick) {
        f.g.Timer1_Timer();
        const std::array<int, 5> now = f.tops();
        // Falling by 100 a tick, a block is at -700 only on the tick that releases it, so each
        // start is recorded once. The opening drop from 0 is not among them.
        for (int i = 0; i < 5; ++i)
            if (now[static_cast<size_t>(i)] == -700) starts.emplace_back(tick, i + 1);
        // From 0 the block stands at 4800 after 48 ticks and is parked on the next, four ticks
        // before its turn comes again.
        if (tick == 49) {
            EXPECT_EQ(now[2], -765) << "the first block lands after 49 ticks";
        }
    }
    const std::vector<std::pair<int, int>> expected = {{5, 2}, {17, 4}, {29, 1}, {41, 5}, {53, 3}, {65, 2}};
    EXPECT_EQ(starts, expected);
    EXPECT_EQ(f.g.Timer1.tag(), QStringLiteral("70"));
    EXPECT_TRUE(f.g.Timer1.enabled());
}

TEST(Dodge, TheCreatureTakesFiveStepsToTheNextColumnAndStopsThere) {
    struct Case {
        const char* dir;
        int from;
        std::array<int, 5> lefts;
    };
    const Case cases[] = {
        {"Left", 825, {660, 495, 330, 165, 0}},
        {"Right", 825, {990, 1155, 1320, 1485, 1650}},
        {"Right", 1650, {1815, 1980, 2145, 2310, 2475}},
        {"Left", 0, {0, 0, 0, 0, 0}},                     // already at the left edge
        {"Right", 2475, {2475, 2475, 2475, 2475, 2475}},  // already at the right edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir << " from " << c.from);
        DodgeGame f;
        ASSERT_TRUE(f.loaded);
        f.clearField(c.from);
        f.g.Dragon.setTag(QString::fromLatin1(c.dir));
        for (size_t k = 0; k < 5; ++k) {
            f.g.Timer1_Timer();
            EXPECT_EQ(f.g.Dragon.left(), c.lefts[k]) << "step " << k + 1;
            // Columns are 825 apart and a step is 165. Between columns the tag stays, which keeps
            // the creature moving without another click; on a column it is cleared. At an edge the
            // first tick clears it without a step.
            const bool inColumn = c.lefts[k] % 825 == 0;
            EXPECT_EQ(f.g.Dragon.tag(), inColumn ? QString() : QString::fromLatin1(c.dir))
                << "step " << k + 1;
        }
        EXPECT_EQ(f.g.Dragon.top(), 4125);
    }
}

// The distance is taken after block and creature have moved, and must be under 550 on both axes.
// The creature's top is 4125: a block going from 4574 to 4674 is 549 away and crashes, one
// starting at 4575 ends 550 away and does not. Sideways, the steps of 165 give 495 or 660.
TEST(Dodge, ABlockWithinFiveHundredAndFiftyEitherWayCrashes) {
    struct Case {
        const char* name;
        int dragonFrom;
        const char* dir;
        int blockLeft, blockTop;  // before the tick
        bool crash;
    };
    const Case cases[] = {
        {"same column, reaches 3600", 825, "", 825, 3500, true},
        {"same column, at 3500", 825, "", 825, 3400, false},
        {"next column, level", 825, "", 1650, 4025, false},
        {"column left, level", 825, "", 0, 4025, false},
        {"leaving, third step (495 off)", 1155, "Right", 825, 4025, true},
        {"leaving, fourth step (660 off)", 1320, "Right", 825, 4025, false},
        {"arriving, first step (660 off)", 825, "Right", 1650, 4025, false},
        {"arriving, second step (495 off)", 990, "Right", 1650, 4025, true},
        {"last top that touches from below", 825, "", 825, 4574, true},
        {"first top past the creature", 825, "", 825, 4575, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DodgeGame f;
        ASSERT_TRUE(f.loaded);
        f.random.push({0.0});
        f.g.SetUp();
        f.clearField(c.dragonFrom);
        f.g.Dragon.setTag(QString::fromLatin1(c.dir));
        f.g.Block(4).move(c.blockLeft, c.blockTop);
        f.g.Block(2).setTop(2000);  // another block in flight, so a crash must park it too
        f.g.Block(2).setLeft(c.blockLeft == 0 ? 2475 : 0);
        // Set beforehand so that the check after the tick shows a crash leaving this tag alone,
        // whereas the close button sets it to 0.
        f.pet().Clos.setTag(QStringLiteral("1"));
        f.g.show();
        f.g.Timer1_Timer();
        EXPECT_EQ(f.g.Timer1.tag(), QStringLiteral("1"));  // the crash tick counts
        EXPECT_EQ(f.g.Timer1.enabled(), !c.crash);
        EXPECT_EQ(f.g.visible(), !c.crash);
        EXPECT_EQ(f.sound.played, c.crash ? QStringList{f.no()} : QStringList{});
        EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("1"));
        if (c.crash) {
            EXPECT_EQ(f.tops(), (std::array<int, 5>{-765, -765, -765, -765, -765}));
            EXPECT_EQ(f.g.Dragon.left(), 825);
            EXPECT_EQ(f.g.Dragon.tag(), QString());
        }
        f.g.hide();
    }
}

// The game is stopped with two blocks falling and the creature between columns, so each value that
// must be reset differs from its resting value before the click.
TEST(Dodge, CloseButtonAbandonsAndResetsTheField) {
    DodgeGame f;
    ASSERT_TRUE(f.loaded);
    f.random.push({0.5});
    f.g.SetUp();
    f.g.show();
    f.g.Block(3).setTop(1200);
    f.g.Block(2).setTop(-700);
    f.g.Dragon.setLeft(2145);
    f.g.Dragon.setTag(QStringLiteral("Right"));
    f.g.Timer1.setTag(QStringLiteral("77"));
    f.pet().Clos.setTag(QStringLiteral("1"));
    f.g.Clos.on.click();
    EXPECT_FALSE(f.g.Timer1.enabled());
    EXPECT_FALSE(f.g.visible());
    EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("0"));
    EXPECT_EQ(f.tops(), (std::array<int, 5>{-765, -765, -765, -765, -765}));
    EXPECT_EQ(f.g.Dragon.left(), 825);
    EXPECT_EQ(f.g.Dragon.tag(), QString());
    EXPECT_EQ(f.g.Block(3).left(), 1650);  // blocks keep their columns for the next game
}

TEST(Dodge, TheHappyButtonPlaysUntilTheCrashAndPaysForEveryHundredTicks) {
    GrownPet f;
    ASSERT_TRUE(f.loaded);
    f.pet().Joy.setHeight(1000);
    // Happy's first game is Dodge; its first block is Block(1), in the first column. Columns at
    // the start: blocks 1 to 5 at 0, 825, 1650, 2475, 2475; the creature at 825.
    int ticks = 0;
    playFromButton<FlyFrm>(f, &PetFrm::Happy_Click, {GrownPet::drawFor(0, true), 0.0}, [&](FlyFrm& g) {
        EXPECT_TRUE(g.Timer1.enabled());
        EXPECT_EQ(g.Block(1).top(), 0);
        f.random.fallback = 0.0;  // every landed block comes back in the first column
        // Step aside before Block(2) comes down the second column, come back once it has landed
        // (in the first column) and before Block(3) reaches the third; from then on every block
        // falls in the first column. At tick 250 walk into it: the second step (495 off) meets
        // Block(4), which started its fifth fall at tick 209 and is at 3600.
        const std::pair<int, int> clicks[] = {{50, 2}, {75, 1}, {250, 1}};
        // The limit of 400 ends the loop if no crash comes, so the tick count fails instead of the
        // test hanging.
        while (g.visible() && ticks < 400) {
            // Clicks are made before the tick is counted: the one at 250 moves the creature to 660
            // on tick 251 and to 495 on tick 252, where it crashes.
            for (const auto& [at, button] : clicks)
                if (ticks == at) g.Clicks.on.mouseUp(button, 1500, 2000);
            g.Timer1_Timer();
            ++ticks;
        }
    });
    FlyFrm& g = f.program->game<FlyFrm>();
    EXPECT_EQ(ticks, 252);
    EXPECT_FALSE(g.visible());
    EXPECT_EQ(g.Timer1.tag(), QStringLiteral("252"));
    EXPECT_EQ(g.Dragon.left(), 825);
    EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("1"));
    const QString fly = f.pet().SoundFly.caption();
    EXPECT_EQ(f.sound.played, (QStringList{fly, fly, fly, f.pet().SoundNo.caption()}));
    EXPECT_EQ(f.pet().Joy.height(), 1990);  // two full hundreds pay 1000; the needs tick takes 10
}

}  // namespace
}  // namespace nb::test
