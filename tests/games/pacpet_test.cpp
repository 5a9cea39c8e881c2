// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <set>
#include <utility>
#include <vector>

#include "GameChecks.h"
#include "GrownPet.h"
#include "games/pacpet/PacFrm.h"
#include "support/PlayFromButton.h"

namespace nb::test {
namespace {

TEST(Pacpet, DrawnByItsCareButtonBehindItsTitleCard) {
    expectDrawnBehindItsTitleCard<PacFrm>(
        {"Food 1", &PetFrm::Food_Click, false, 1, &frmSplash::Pacpet, 246, 100, 3765, 1560, false});
}

TEST(Pacpet, WindowSizeAndClosePlace) {
    expectFramePlace<PacFrm>({3390, 3390, 3030, 0});
}

constexpr int kCell = 675;
constexpr int kLeft = Qt::Key_Left, kUp = Qt::Key_Up, kRight = Qt::Key_Right, kDown = Qt::Key_Down;

// A Pacpet game set up as its launch does, played by calling its handlers.
struct PacpetGame : GrownPet {
    PacpetGame() : g(program->game<PacFrm>()) { g.SetUp(); }
    void petAt(int col, int row) { g.Pet.move(col * kCell, row * kCell); }
    std::pair<int, int> petCell() const { return {g.Pet.left() / kCell, g.Pet.top() / kCell}; }
    void foodAt(int i, int col, int row, bool visible = true) {
        g.Food(i).move(col * kCell, row * kCell);
        g.Food(i).setVisible(visible);
    }
    // Pieces left on the field, yet below the last row where the pet never stands.
    void clearField() {
        for (int i = 0; i <= 2; ++i) foodAt(i, 0, 5);
    }
    QString gulp() { return pet().SoundGulp.caption(); }
    QString yay() { return pet().SoundYay.caption(); }
    PacFrm& g;
};

// The walls as the field shows them: the rows in which the boundary between column c and c + 1
// is closed.
const std::set<int> kClosedRows[4] = {{1, 2, 3}, {0, 1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3}};

TEST(Pacpet, SidewaysMovesCrossOnlyTheOpenGaps) {
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row <= 4; ++row) {
            const bool open = !kClosedRows[c].count(row);
            SCOPED_TRACE(testing::Message() << "columns " << c << "|" << c + 1 << ", row " << row);
            PacpetGame f;
            ASSERT_TRUE(f.loaded);
            f.clearField();
            f.petAt(c, row);
            f.g.Pet.setPicture(f.g.N.picture());
            f.g.Form_KeyDown(kRight);
            EXPECT_EQ(f.petCell(), std::make_pair(open ? c + 1 : c, row));
            EXPECT_EQ(f.g.Pet.picture(), (open ? f.g.E : f.g.N).picture());  // a blocked move does not turn

            f.petAt(c + 1, row);
            f.g.Pet.setPicture(f.g.S.picture());
            f.g.Form_KeyDown(kLeft);
            EXPECT_EQ(f.petCell(), std::make_pair(open ? c : c + 1, row));
            EXPECT_EQ(f.g.Pet.picture(), (open ? f.g.W : f.g.S).picture());
            EXPECT_TRUE(f.sound.played.isEmpty());
        }
    }
}

TEST(Pacpet, EdgesStopThePetAndUpAndDownAreNeverWalled) {
    struct Case {
        int col, row, key;
        int toCol, toRow;
        MemberOf<PacFrm, Image> facing;
    };
    const Case cases[] = {
        {0, 0, kLeft, 0, 0, &PacFrm::N},     {4, 4, kRight, 4, 4, &PacFrm::N},
        {2, 0, kUp, 2, 0, &PacFrm::N},       {3, 4, kDown, 3, 4, &PacFrm::N},
        {1, 0, kDown, 1, 1, &PacFrm::S},     {1, 2, kUp, 1, 1, &PacFrm::N},
        {2, 3, kDown, 2, 4, &PacFrm::S},     {4, 1, kUp, 4, 0, &PacFrm::N},
        {3, 2, Qt::Key_A, 3, 2, &PacFrm::N},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << "," << c.row << " key " << c.key);
        PacpetGame f;
        ASSERT_TRUE(f.loaded);
        f.clearField();
        f.petAt(c.col, c.row);
        f.g.Pet.setPicture(f.g.N.picture());
        f.g.Form_KeyDown(c.key);
        EXPECT_EQ(f.petCell(), std::make_pair(c.toCol, c.toRow));
        EXPECT_EQ(f.g.Pet.picture(), (f.g.*c.facing).picture());
    }
}

TEST(Pacpet, EveryCellCanBeReachedFromTheStart) {
    PacpetGame f;
    ASSERT_TRUE(f.loaded);
    f.clearField();
    std::set<std::pair<int, int>> seen{{0, 0}};
    std::vector<std::pair<int, int>> todo{{0, 0}};
    while (!todo.empty()) {
        const auto [col, row] = todo.back();
        todo.pop_back();
        for (int key : {kLeft, kUp, kRight, kDown}) {
            f.petAt(col, row);
            f.g.Form_KeyDown(key);
            if (seen.insert(f.petCell()).second) todo.push_back(f.petCell());
        }
    }
    EXPECT_EQ(seen.size(), 25u);
}

TEST(Pacpet, ArrowKeysReachTheGameWindow) {
    PacpetGame f;
    ASSERT_TRUE(f.loaded);
    f.g.show();
    pressKey(f.g.widget(), Qt::Key_Right);
    pressKey(f.g.widget(), Qt::Key_Right);  // column 1 is walled off from column 2 in the top row
    EXPECT_EQ(f.petCell(), std::make_pair(1, 0));
    f.g.hide();
}

TEST(Pacpet, AnyKeyEatsEveryVisiblePieceOnThePetsCell) {
    PacpetGame f;
    ASSERT_TRUE(f.loaded);
    f.petAt(2, 2);
    f.foodAt(0, 2, 2);
    f.foodAt(1, 2, 2, false);  // already eaten: never counts again
    f.foodAt(2, 2, 2);
    f.g.Form_KeyDown(kLeft);  // walled: the pet stays, and eats all the same
    EXPECT_FALSE(f.g.Food(0).visible());
    EXPECT_FALSE(f.g.Food(2).visible());
    EXPECT_EQ(f.sound.played, (QStringList{f.gulp(), f.gulp(), f.yay()}));
}

TEST(Pacpet, FoodNextToThePetOrUnderItsOldCellIsNotEaten) {
    PacpetGame f;
    ASSERT_TRUE(f.loaded);
    f.petAt(2, 0);
    f.foodAt(0, 2, 0);  // where the pet was
    f.foodAt(1, 3, 1);  // diagonal to where it goes
    f.foodAt(2, 4, 4);
    f.g.Form_KeyDown(kRight);
    EXPECT_EQ(f.petCell(), std::make_pair(3, 0));
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(f.g.Food(i).visible()) << i;
    EXPECT_TRUE(f.sound.played.isEmpty());
    EXPECT_TRUE(f.g.Timer1.enabled());
}

TEST(Pacpet, EveryPieceJumpsOnEachTickEatenOrNot) {
    struct Draws {
        double a, b;
        int col, row;  // -1: the column stays
    };
    // a = floor(100 r): below 50 picks column a mod 5, else the column stays; b = floor(20 r')
    // picks row b mod 5.
    const Draws draws[3] = {{0.495, 0.95, 4, 4}, {0.50, 0.0, -1, 0}, {0.07, 0.30, 2, 1}};
    PacpetGame f;
    ASSERT_TRUE(f.loaded);
    f.petAt(2, 1);
    f.foodAt(0, 1, 3);
    f.foodAt(1, 3, 2, false);
    f.foodAt(2, 0, 0);
    for (const Draws& d : draws) f.random.push({d.a, d.b});
    f.random.push({0.5});
    const int reseeds = f.random.reseeds;
    const int startCols[3] = {1, 3, 0};
    f.g.Timer1_Timer();
    for (int i = 0; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const int col = draws[i].col < 0 ? startCols[i] : draws[i].col;
        EXPECT_EQ(f.g.Food(i).left(), col * kCell);
        EXPECT_EQ(f.g.Food(i).top(), draws[i].row * kCell);
    }
    EXPECT_FALSE(f.g.Food(1).visible());
    EXPECT_EQ(f.random.reseeds, reseeds + 4);
    EXPECT_EQ(f.g.Timer1.interval(), 600);
    EXPECT_TRUE(f.random.queue.empty());
    // Food(2) landed on the pet: the jump does not eat it, the next key press does.
    EXPECT_TRUE(f.g.Food(2).visible());
    EXPECT_TRUE(f.sound.played.isEmpty());
    f.g.Form_KeyDown(Qt::Key_Return);
    EXPECT_FALSE(f.g.Food(2).visible());
    EXPECT_EQ(f.sound.played, QStringList{f.gulp()});
}

TEST(Pacpet, TheNextJumpComesAfter200To999Milliseconds) {
    const std::pair<double, int> cases[] = {{0.0, 200}, {0.5, 600}, {0.99999, 999}};
    for (const auto& [r, interval] : cases) {
        PacpetGame f;
        ASSERT_TRUE(f.loaded);
        f.random.push({0.9, 0.0, 0.9, 0.0, 0.9, 0.0, r});
        f.g.Timer1_Timer();
        EXPECT_EQ(f.g.Timer1.interval(), interval) << r;
    }
}

// Plays Pacpet from the food button: the title card ends on its tick and the driver plays.
struct FedFromTheButton : GrownPet {
    void play(std::function<void(PacFrm&)> game) {
        playFromButton(*this, &PetFrm::Food_Click, {drawFor(1, false)}, std::move(game));
    }
};

TEST(Pacpet, WalkingToTheThreeStartingPiecesWinsAndIsRewarded) {
    FedFromTheButton f;
    ASSERT_TRUE(f.loaded);
    f.pet().Hungry.setHeight(1000);
    PacFrm& g = f.program->game<PacFrm>();
    g.Timer1.setInterval(777);
    g.Pet.move(kCell * 3, kCell * 2);
    f.play([&](PacFrm& game) {
        EXPECT_EQ(f.timers(), (std::array<bool, 4>{true, false, false, false}));
        EXPECT_TRUE(game.Timer1.enabled());
        EXPECT_EQ(game.Timer1.interval(), 777);  // the last game's interval stands
        EXPECT_EQ(std::make_pair(game.Pet.left(), game.Pet.top()), std::make_pair(0, 0));
        EXPECT_EQ(game.Pet.picture(), game.E.picture());
        // Starting cells (column, row): Food(0) 1,3; Food(1) 2,0; Food(2) 4,4.
        const int route[] = {kRight, kDown,  kDown, kDown,                 // 1,3
                             kDown,  kRight, kUp,   kUp,   kUp,   kUp,     // 2,0
                             kRight, kRight, kDown, kDown, kDown, kDown};  // 4,4
        for (int key : route) {
            ASSERT_TRUE(game.visible());
            game.Form_KeyDown(key);
        }
    });
    const QString gulp = f.pet().SoundGulp.caption();
    EXPECT_EQ(f.sound.played, (QStringList{gulp, gulp, gulp, f.pet().SoundYay.caption()}));
    EXPECT_FALSE(g.visible());
    EXPECT_FALSE(g.Timer1.enabled());
    EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("1"));
    EXPECT_EQ(f.pet().Hungry.height(), 1470);  // the reward, then one needs tick
    EXPECT_EQ(f.timers(), (std::array<bool, 4>{true, true, true, true}));
}

TEST(Pacpet, CloseButtonForfeitsTheReward) {
    FedFromTheButton f;
    ASSERT_TRUE(f.loaded);
    f.pet().Hungry.setHeight(1000);
    f.play([&](PacFrm& game) {
        game.Form_KeyDown(kRight);
        game.Clos_Click();
    });
    PacFrm& g = f.program->game<PacFrm>();
    EXPECT_FALSE(g.visible());
    EXPECT_FALSE(g.Timer1.enabled());
    EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("0"));
    EXPECT_EQ(f.pet().Hungry.height(), 970);  // only the needs tick
    EXPECT_TRUE(f.sound.played.isEmpty());
}

}  // namespace
}  // namespace nb::test
