// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <deque>
#include <optional>

#include "GameChecks.h"
#include "GrownPet.h"
#include "games/labyrinth/MazeFrm.h"
#include "support/PlayFromButton.h"

namespace nb::test {
namespace {

// Tests a maze of ten by ten cells, each 300 units wide, which the pet crosses with the arrow keys
// from cell (0, 0) to the goal at (9, 9). SetUp draws one number, picks one of five layouts and
// stores its number in Pet's tag; Form_KeyDown turns the pet, moves it if the way is open and
// checks for the goal. The draw must be pushed before each SetUp, as MazeGame does.
// MazeFromTheButton starts from the care button, to cover the end of a game and its effect on the
// meter.
TEST(Labyrinth, DrawnByItsCareButtonBehindItsTitleCard) {
    expectDrawnBehindItsTitleCard<MazeFrm>(
        {"Health 3", &PetFrm::Health_Click, false, 3, &frmSplash::Labrynth, 200, 139, 3105, 2175, true});
}

TEST(Labyrinth, WindowSizeAndClosePlace) {
    expectFramePlace<MazeFrm>({2985, 2985, 2625, 2625});
}

constexpr int kLeft = Qt::Key_Left, kUp = Qt::Key_Up, kRight = Qt::Key_Right, kDown = Qt::Key_Down;

// A Labyrinth game set up as its launch does, with the layout drawn by a scripted number.
struct MazeGame : GrownPet {
    explicit MazeGame(double draw = 0.0) : g(program->game<MazeFrm>()) {
        random.push({draw});
        g.SetUp();
    }
    void petIn(int c, int r) { g.Pet.move(300 * c, 300 * r); }
    // The division rounds down, so a pet standing off the grid would still give a cell. The arrow
    // test therefore checks the remainders as well.
    std::pair<int, int> cell() const { return {g.Pet.left() / 300, g.Pet.top() / 300}; }
    MazeFrm& g;
};

struct DrawCase {
    double draw;
    const char* layout;
};

// A hundred times the draw is cut to a whole number, and its remainder by 5 picks the layout:
// remainders 0, 4, 3, 2, 1 give layouts 1, 2, 3, 4, 5. So 0.51 becomes 51, remainder 1, layout 5.
TEST(Labyrinth, DrawPicksTheLayoutByTheRemainderOfAHundredfoldDraw) {
    const DrawCase cases[] = {
        {0.0, "1"},  {0.0499, "2"}, {0.05, "1"}, {0.04, "2"}, {0.99, "2"},
        {0.03, "3"}, {0.02, "4"},   {0.51, "5"}, {0.01, "5"}, {0.9999, "2"},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.draw);
        MazeGame f(c.draw);
        ASSERT_TRUE(f.loaded);
        EXPECT_EQ(f.g.Pet.tag(), QString::fromLatin1(c.layout));
        EXPECT_EQ(f.random.reseeds, 1);
        EXPECT_TRUE(f.random.queue.empty());
    }
}

TEST(Labyrinth, SetupsShowsExactlyTheWallsMarkedOne) {
    MazeGame f;
    ASSERT_TRUE(f.loaded);
    // There are 90 walls of each kind: ten lines with nine gaps between their cells. One string is
    // mostly 0 and the other mostly 1, so swapping them or leaving walls from the layout before
    // would show.
    QString v(90, QLatin1Char('0')), h(90, QLatin1Char('1'));
    v[0] = v[44] = v[89] = QLatin1Char('1');
    h[3] = h[88] = QLatin1Char('0');
    f.g.Setups(v, h);
    for (int i = 0; i <= 89; ++i) {
        EXPECT_EQ(f.g.V(i).visible(), i == 0 || i == 44 || i == 89) << "V " << i;
        EXPECT_EQ(f.g.H(i).visible(), i != 3 && i != 88) << "H " << i;
    }
}

// Walks every layout breadth first with the arrow keys alone, from the start, and measures
// the shortest way to the goal; a wrong wall or a wrong wall index changes the count or leaves
// cells out of reach.
TEST(Labyrinth, EveryLayoutReachesEveryCellAndTheGoalInItsKnownNumberOfMoves) {
    // The draws stand in the order of layouts 1 to 5. Without walls the goal would be 18 moves
    // away, so each count includes detours.
    const std::pair<double, int> layouts[] = {{0.0, 24}, {0.04, 44}, {0.03, 42}, {0.02, 54}, {0.01, 28}};
    for (const auto& [draw, shortest] : layouts) {
        SCOPED_TRACE(draw);
        MazeGame f(draw);
        ASSERT_TRUE(f.loaded);
        int dist[10][10];
        for (auto& row : dist) std::fill(std::begin(row), std::end(row), -1);
        dist[0][0] = 0;
        std::deque<std::pair<int, int>> todo{{0, 0}};
        int reached = 0;
        while (!todo.empty()) {
            const auto [c, r] = todo.front();
            todo.pop_front();
            ++reached;
            for (int key : {kLeft, kUp, kRight, kDown}) {
                // The key tried before may have moved the pet, so it is put back for each
                // direction.
                f.petIn(c, r);
                // Reaching the goal ends the game but leaves the pet in cell (9, 9), and the
                // handler still answers when called directly, so the walk can go on from there.
                f.g.Form_KeyDown(key);
                const auto [nc, nr] = f.cell();
                EXPECT_LE(std::abs(nc - c) + std::abs(nr - r), 1);
                if (dist[nc][nr] < 0) {
                    dist[nc][nr] = dist[c][r] + 1;
                    todo.push_back({nc, nr});
                }
            }
        }
        EXPECT_EQ(reached, 100);
        EXPECT_EQ(dist[9][9], shortest);
    }
}

struct TurnCase {
    const char* name;
    double draw;
    int c, r;
    int key;
    int toC, toR;
    MemberOf<MazeFrm, Image> facing;
};

// petIn places the pet without regard to walls, so a case can start in any cell. V(9 * r + c)
// stands to the right of cell (c, r) and H(9 * c + r) below it, which makes V(10) row 1, column 1.
// Both walls are tried from either side, and the picture must turn even when the way is blocked.
TEST(Labyrinth, ArrowsTurnThePetAndMoveItUnlessAWallOrTheEdgeIsInTheWay) {
    const TurnCase cases[] = {
        {"right blocked at the start, layout 1", 0.0, 0, 0, kRight, 0, 0, &MazeFrm::E},
        {"right blocked at the start, layout 3", 0.03, 0, 0, kRight, 0, 0, &MazeFrm::E},
        {"right blocked at the start, layout 5", 0.01, 0, 0, kRight, 0, 0, &MazeFrm::E},
        {"right open at the start, layout 2", 0.04, 0, 0, kRight, 1, 0, &MazeFrm::E},
        {"down from the start, layout 1", 0.0, 0, 0, kDown, 0, 1, &MazeFrm::S},
        {"down from the start, layout 2", 0.04, 0, 0, kDown, 0, 1, &MazeFrm::S},
        {"down from the start, layout 3", 0.03, 0, 0, kDown, 0, 1, &MazeFrm::S},
        {"down from the start, layout 4", 0.02, 0, 0, kDown, 0, 1, &MazeFrm::S},
        {"down from the start, layout 5", 0.01, 0, 0, kDown, 0, 1, &MazeFrm::S},
        {"left edge", 0.04, 0, 0, kLeft, 0, 0, &MazeFrm::W},
        {"top edge", 0.04, 0, 0, kUp, 0, 0, &MazeFrm::N},
        {"back up from row 1", 0.0, 0, 1, kUp, 0, 0, &MazeFrm::N},
        {"back left from column 1", 0.04, 1, 0, kLeft, 0, 0, &MazeFrm::W},
        {"right edge", 0.04, 9, 4, kRight, 9, 4, &MazeFrm::E},
        {"bottom edge", 0.04, 4, 9, kDown, 4, 9, &MazeFrm::S},
        // Layout 1 walls V(10) (between cells 1 and 2 of row 1) and H(9*2+5) (below cell 2,5).
        {"wall to the right", 0.0, 1, 1, kRight, 1, 1, &MazeFrm::E},
        {"same wall from the right", 0.0, 2, 1, kLeft, 2, 1, &MazeFrm::W},
        {"wall below", 0.0, 2, 5, kDown, 2, 5, &MazeFrm::S},
        {"same wall from below", 0.0, 2, 6, kUp, 2, 6, &MazeFrm::N},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        MazeGame f(c.draw);
        ASSERT_TRUE(f.loaded);
        f.petIn(c.c, c.r);
        f.g.Form_KeyDown(c.key);
        EXPECT_EQ(f.cell(), std::make_pair(c.toC, c.toR));
        EXPECT_EQ(f.g.Pet.left() % 300 + f.g.Pet.top() % 300, 0);
        EXPECT_EQ(f.g.Pet.picture(), (f.g.*c.facing).picture());
        EXPECT_TRUE(f.sound.played.isEmpty());
    }
}

TEST(Labyrinth, OtherKeysChangeNothing) {
    MazeGame f(0.04);
    ASSERT_TRUE(f.loaded);
    // In an inner cell no edge can hide a stray move, and the N picture would reveal a stray turn.
    f.petIn(3, 5);
    f.g.Pet.setPicture(f.g.N.picture());
    for (int key : {0, int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_Home), int(Qt::Key_PageUp),
                    int(Qt::Key_A), int(Qt::Key_F5)}) {
        f.g.Form_KeyDown(key);
        EXPECT_EQ(f.cell(), std::make_pair(3, 5)) << key;
        EXPECT_EQ(f.g.Pet.picture(), f.g.N.picture()) << key;
    }
    EXPECT_TRUE(f.sound.played.isEmpty());
}

TEST(Labyrinth, SetUpStartsInTheCornerFacingRightWithAFreshLayout) {
    MazeGame f(0.02);
    ASSERT_TRUE(f.loaded);
    f.petIn(6, 7);
    f.g.Pet.setPicture(f.g.W.picture());
    for (const double draw : {0.02, 0.01}) {  // the same layout may come twice running
        f.random.push({draw});
        f.g.SetUp();
        EXPECT_EQ(f.cell(), std::make_pair(0, 0));
        EXPECT_EQ(f.g.Pet.picture(), f.g.E.picture());
        EXPECT_EQ(f.g.Pet.tag(), QString::fromLatin1(draw == 0.02 ? "4" : "5"));
    }
    EXPECT_EQ(f.random.reseeds, 3);
}

// Plays a maze from the health button: the title card ends on its tick and the game is driven
// by the keys.
struct MazeFromTheButton : GrownPet {
    // The numbers are used in order: the first makes the button choose game 3, the second is taken
    // by SetUp for the layout.
    void play(double layoutDraw, std::function<void(MazeFrm&)> game) {
        playFromButton(*this, &PetFrm::Health_Click, {drawFor(3, false), layoutDraw}, std::move(game));
    }
};

struct GoalCase {
    const char* name;
    int c, r, key;
    bool wins;
};

// The goal is checked after a key that moves nothing too, so Qt::Key_A wins when the pet already
// stands there.
TEST(Labyrinth, StandingInTheGoalAfterAnyKeyEndsTheGameAndIsRewarded) {
    // Layout 2: open from (9, 8) down into the goal, walled from (8, 9).
    const GoalCase cases[] = {
        {"down into the goal", 9, 8, kDown, true},
        {"wall before the goal, then the close button", 8, 9, kRight, false},
        {"any key in the goal", 9, 9, Qt::Key_A, true},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.name);
        MazeFromTheButton f;
        ASSERT_TRUE(f.loaded);
        // The health meter starts at exactly 1000 because the last checks compare with it: a win
        // must raise it, and a game without reward must leave it lower.
        f.setMeters(2000, 2000, 2000, 1000);
        f.play(0.04, [&](MazeFrm& g) {
            EXPECT_EQ(g.Pet.tag(), QStringLiteral("2"));
            g.Pet.move(300 * c.c, 300 * c.r);
            g.Form_KeyDown(c.key);
            EXPECT_EQ(g.visible(), !c.wins);
            // A won game has already hidden its window; the unfinished one is closed by hand,
            // which sets the tag to 0.
            if (g.visible()) g.Clos_Click();
        });
        EXPECT_FALSE(f.program->game<MazeFrm>().visible());
        EXPECT_EQ(f.sound.played, c.wins ? QStringList{f.pet().SoundYay.caption()} : QStringList{});
        EXPECT_EQ(f.pet().Clos.tag(), QString::fromLatin1(c.wins ? "1" : "0"));
        if (c.wins)
            EXPECT_GT(f.pet().Healthy.height(), 1000);
        else
            EXPECT_LT(f.pet().Healthy.height(), 1000);
    }
}

}  // namespace
}  // namespace nb::test
