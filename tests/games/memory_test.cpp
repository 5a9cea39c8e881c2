// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <set>
#include <vector>

#include "GameChecks.h"
#include "GrownPet.h"
#include "games/memory/HuntFrm.h"
#include "support/PlayFromButton.h"

namespace nb::test {
namespace {

// Tests a game of nine cards, four pairs and an odd one, in which a turn ends after a short pause.
// Food(i) is the back of card i, with its picture number in the tag, and Foo(i) is its face.
// Pressing and releasing a back turns the card, TmrDelay's tag lists the cards of the turn, and
// TmrDelay_Timer removes them or turns them back. MemoryGame works on a dealt window and calls
// that handler without waiting; MemoryFromTheButton starts from the care button and covers the
// win, the reward and the board left behind.
TEST(Memory, DrawnByItsCareButtonBehindItsTitleCard) {
    expectDrawnBehindItsTitleCard<HuntFrm>(
        {"Happy 1", &PetFrm::Happy_Click, true, 1, &frmSplash::Memory, 310, 118, 4740, 1890, true});
}

TEST(Memory, WindowSizeAndClosePlace) {
    expectFramePlace<HuntFrm>({3765, 3765, 3405, 0});
}

// The picture number of each card in each layout, as the deal must lay them out.
const int kDeals[5][9] = {
    {1, 3, 2, 5, 4, 3, 1, 2, 4}, {2, 3, 2, 5, 4, 3, 1, 4, 1}, {3, 2, 4, 2, 3, 1, 4, 5, 1},
    {4, 5, 3, 1, 4, 2, 2, 3, 1}, {5, 3, 1, 3, 1, 4, 2, 2, 4},
};

// Gives the middle of the layout's fifth of the range, clear of rounding at its borders: layout 3
// gives 0.5.
double drawForLayout(int layout) {
    return (layout - 0.5) / 5.0;
}

// A Memory game dealt as its launch deals it, played by calling its handlers.
struct MemoryGame : GrownPet {
    explicit MemoryGame(int layout = 1) : g(program->game<HuntFrm>()) {
        random.push({drawForLayout(layout)});
        g.SetUp();
    }
    // Both halves are needed: the press sinks the back and hides the face, the release shows the
    // face and plays the click.
    void turn(int i, int button = 1) {
        g.Food_MouseDown(i, button, 100, 100);
        g.Food_MouseUp(i, button, 100, 100);
    }
    std::set<int> facesUp() const {
        std::set<int> up;
        for (int i = 0; i <= 8; ++i)
            if (g.Foo(i).visible()) up.insert(i);
        return up;
    }
    std::set<int> removed() const {
        std::set<int> gone;
        for (int i = 0; i <= 8; ++i)
            if (!g.Food(i).visible()) gone.insert(i);
        return gone;
    }
    int enabledBacks() const {
        int n = 0;
        for (int i = 0; i <= 8; ++i) n += g.Food(i).enabled();
        return n;
    }
    HuntFrm& g;
};

TEST(Memory, DealFollowsTheDrawnLayoutAndPutsTheLayoutNumberOnCardZero) {
    // The layout is the whole part of five times the draw, plus one: 0.79 gives 3.95 and so layout
    // 4, while 0.8 gives layout 5.
    const std::pair<double, int> draws[] = {{0.0, 1},  {0.1999, 1}, {0.2, 2},   {0.5, 3},
                                            {0.79, 4}, {0.8, 5},    {0.9999, 5}};
    for (const auto& [draw, layout] : draws) {
        SCOPED_TRACE(draw);
        GrownPet f;
        ASSERT_TRUE(f.loaded);
        HuntFrm& g = f.program->game<HuntFrm>();
        f.random.push({draw});
        g.SetUp();
        EXPECT_EQ(f.random.reseeds, 1);
        // This holds because each row of kDeals begins with its own layout number.
        EXPECT_EQ(g.Food(0).tag(), QString::number(layout));
        for (int i = 0; i <= 8; ++i) {
            const int k = kDeals[layout - 1][i];
            EXPECT_EQ(g.Food(i).tag(), QString::number(k)) << i;
            // Picture numbers start at 1 but the pet window's pictures at 0. The null check that
            // follows is needed because two missing pictures could pass as equal.
            EXPECT_EQ(g.Foo(i).picture(), f.pet().Foo(k - 1).picture()) << i;
            EXPECT_FALSE(g.Foo(i).picture().isNull());
        }
    }
}

TEST(Memory, BacksStartRaisedAndPressingSinksOneAndHidesItsFace) {
    for (int button : {1, 2, 4}) {
        SCOPED_TRACE(button);
        MemoryGame f;
        ASSERT_TRUE(f.loaded);
        ASSERT_FALSE(f.g.Up.picture().isNull());
        ASSERT_FALSE(f.g.Down.picture().isNull());
        ASSERT_NE(f.g.Up.picture(), f.g.Down.picture());
        for (int i = 0; i <= 8; ++i) EXPECT_EQ(f.g.Food(i).picture(), f.g.Up.picture());
        // Shows the face as if the card were already turned, so that the press has something to
        // hide.
        f.g.Foo(4).setVisible(true);
        f.g.Food_MouseDown(4, button, 10, 10);
        EXPECT_EQ(f.g.Food(4).picture(), f.g.Down.picture());
        EXPECT_TRUE(f.facesUp().empty());
        EXPECT_TRUE(f.sound.played.isEmpty());
        f.g.Food_MouseUp(4, button, 10, 10);
        EXPECT_EQ(f.g.Food(4).picture(), f.g.Up.picture());
        EXPECT_EQ(f.facesUp(), std::set<int>{4});
        EXPECT_EQ(f.sound.played, QStringList{f.pet().SoundClick.caption()});
    }
}

struct TurnCase {
    const char* name;
    int layout;
    std::vector<int> cards;
    const char* pauseTag;   // nullptr: no pause started
    std::set<int> removed;  // after the pause
};

// The odd card is the one numbered 5. Turned first, it ends the turn and is removed alone; turned
// second, it counts as a mismatch and stays. Turning one card twice still leaves a single card up,
// so it cannot pair with itself.
TEST(Memory, ATurnEndsHalfASecondAfterItsSecondCardOrTheOddCardAlone) {
    // Layout 1: 1 3 2 / 5 4 3 / 1 2 4, odd card 3.  Layout 5: odd card 0.
    const TurnCase cases[] = {
        {"pair", 1, {0, 6}, "0 6", {0, 6}},
        {"pair, later card first", 1, {7, 2}, "7 2", {2, 7}},
        {"different numbers", 1, {0, 1}, "0 1", {}},
        {"odd card first", 1, {3}, "3", {3}},
        {"odd card first on card zero", 5, {0}, "0", {0}},
        {"odd card second", 1, {1, 3}, "1 3", {}},
        {"same card twice", 1, {4, 4}, nullptr, {}},
        {"one card", 1, {8}, nullptr, {}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryGame f(c.layout);
        ASSERT_TRUE(f.loaded);
        for (int i : c.cards) f.turn(i);
        const std::set<int> turned(c.cards.begin(), c.cards.end());
        EXPECT_EQ(f.facesUp(), turned);
        EXPECT_EQ(f.sound.played.size(), static_cast<qsizetype>(c.cards.size()));  // every release clicks
        EXPECT_EQ(f.g.TmrDelay.enabled(), c.pauseTag != nullptr);
        if (!c.pauseTag) {
            EXPECT_EQ(f.enabledBacks(), 9);
            continue;
        }
        EXPECT_EQ(f.g.TmrDelay.tag(), QString::fromLatin1(c.pauseTag));
        // With all backs disabled during the pause, no third card can join the turn.
        EXPECT_EQ(f.enabledBacks(), 0);
        f.g.TmrDelay_Timer();
        EXPECT_FALSE(f.g.TmrDelay.enabled());
        EXPECT_TRUE(f.facesUp().empty());
        EXPECT_EQ(f.removed(), c.removed);
        // Removed cards are enabled again along with the rest; being hidden is what takes them out
        // of play.
        EXPECT_EQ(f.enabledBacks(), 9);
    }
}

// Plays Memory from the happiness button: the title card ends on its tick and the driver plays
// the game.
struct MemoryFromTheButton : GrownPet {
    void play(int layout, std::function<void(HuntFrm&)> game) {
        playFromButton(*this, &PetFrm::Happy_Click, {drawFor(1, true), drawForLayout(layout)},
                       std::move(game));
    }
    static void turn(HuntFrm& g, int i) {
        g.Food_MouseDown(i, 1, 0, 0);
        g.Food_MouseUp(i, 1, 0, 0);
    }
    void expectFreshBoard() {
        HuntFrm& g = program->game<HuntFrm>();
        for (int i = 0; i <= 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FALSE(g.Foo(i).visible());
            EXPECT_TRUE(g.Food(i).visible());
            EXPECT_TRUE(g.Food(i).enabled());
            EXPECT_EQ(g.Food(i).picture(), g.Up.picture());
        }
        EXPECT_FALSE(g.TmrDelay.enabled());
    }
};

TEST(Memory, RemovingAllNineCardsWinsAndLeavesTheBoardReadyForTheNextGame) {
    MemoryFromTheButton f;
    ASSERT_TRUE(f.loaded);
    f.setMeters(2000, 2000, 1000, 2000);
    int turns = 0;
    f.play(3, [&](HuntFrm& g) {
        // Layout 3: 3 2 4 / 2 3 1 / 4 5 1, odd card 7.
        const std::vector<std::vector<int>> plays = {{0, 4}, {7}, {1, 3}, {2, 6}, {5, 8}};
        // Each entry is one turn. The odd card goes second, so the game is seen to continue after
        // it, and the window must still be open before each turn: only the last removal wins.
        for (const auto& cards : plays) {
            EXPECT_TRUE(g.visible());
            for (int i : cards) MemoryFromTheButton::turn(g, i);
            g.TmrDelay_Timer();
            ++turns;
        }
    });
    HuntFrm& g = f.program->game<HuntFrm>();
    // Counted outside the callback, so a game that never started would be noticed.
    EXPECT_EQ(turns, 5);
    EXPECT_FALSE(g.visible());
    const QString click = f.pet().SoundClick.caption();
    QStringList sounds;
    // One click for each of the nine cards released, and none for the end of a turn.
    for (int i = 0; i < 9; ++i) sounds << click;
    sounds << f.pet().SoundYay.caption();
    EXPECT_EQ(f.sound.played, sounds);
    EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("1"));
    EXPECT_GT(f.pet().Joy.height(), 1000);
    f.expectFreshBoard();
}

struct CloseCase {
    const char* name;
    std::vector<int> cards;  // turned before closing (layout 1)
    bool pressLast;          // the last card is only pressed, not released
    bool endTurnFirst;
};

// The rows leave different things to undo: a face up, a running pause with disabled backs, a sunk
// back, or hidden cards. Closing must clear them all.
TEST(Memory, ClosingMidGameLeavesAFreshBoardAndNoReward) {
    const CloseCase cases[] = {
        {"nothing turned", {}, false, false},    {"one card up", {5}, false, false},
        {"pause running", {5, 1}, false, false}, {"odd card pausing", {3}, false, false},
        {"card held down", {2}, true, false},    {"a pair already removed", {0, 6}, false, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryFromTheButton f;
        ASSERT_TRUE(f.loaded);
        f.setMeters(2000, 2000, 1000, 2000);
        f.play(1, [&](HuntFrm& g) {
            for (int i : c.cards) {
                // Compares card numbers and not positions, which is enough because the row that
                // uses pressLast has a single card.
                if (c.pressLast && i == c.cards.back())
                    g.Food_MouseDown(i, 1, 0, 0);
                else
                    MemoryFromTheButton::turn(g, i);
            }
            // Ends the pause so that cards 0 and 6 are really gone before the window is closed.
            if (c.endTurnFirst) g.TmrDelay_Timer();
            g.Clos_Click();
        });
        EXPECT_FALSE(f.program->game<HuntFrm>().visible());
        EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("0"));
        EXPECT_LT(f.pet().Joy.height(), 1000);
        f.expectFreshBoard();
    }
}

}  // namespace
}  // namespace nb::test
