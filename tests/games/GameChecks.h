// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each game's test checks of what sets the game apart: how its care buttons draw it behind
// its title card, and the size of its window and the place of its close button.
#include <functional>

#include "GrownPet.h"

namespace nb::test {

struct DrawCase {
    const char* name;
    void (PetFrm::*click)();
    bool fromZero;
    int n;
    std::function<Image&(frmSplash&)> title;
    int titleWidth, titleHeight;  // pixels
    int cardWidth, cardHeight;
    bool needsRunDuringGame;
};

// The care button draws n and runs exactly one game, window F, behind its title card.
template <typename F>
void expectDrawnBehindItsTitleCard(const DrawCase& c) {
    SCOPED_TRACE(c.name);
    GrownPet f;
    ASSERT_TRUE(f.loaded);
    Program& app = *f.program;
    frmSplash& card = app.splash();
    GameForm& expected = app.game<F>();
    f.random.push({GrownPet::drawFor(c.n, c.fromZero)});
    f.random.fallback = 0.5;  // whatever the game's own set-up draws
    f.modal.push([&](Form&) {
        // The care action reseeded once before its draw; the game may reseed for its own.
        EXPECT_EQ(f.random.reseeds, 1);
        EXPECT_EQ(card.Pic.picture(), c.title(card).picture());
        // The picture keeps its own size on the card.
        EXPECT_EQ(card.Pic.width(), c.titleWidth * 15);
        EXPECT_EQ(card.Pic.height(), c.titleHeight * 15);
        EXPECT_EQ(card.width(), c.cardWidth);
        EXPECT_EQ(card.height(), c.cardHeight);
        EXPECT_TRUE(card.Timer1.enabled());
        card.Timer1_Timer();
    });
    f.modal.push([&](Form& game) {
        EXPECT_EQ(f.timers(), (std::array<bool, 4>{true, c.needsRunDuringGame, false, false}));
        game.hide();
    });
    f.modal.shown.clear();  // the loading window
    (f.pet().*c.click)();
    ASSERT_EQ(f.modal.shown.size(), 2u);
    EXPECT_EQ(f.modal.shown[0], &card);
    EXPECT_EQ(f.modal.shown[1], &expected);
    EXPECT_EQ(f.timers(), (std::array<bool, 4>{true, true, true, true}));
}

struct FramePlace {
    int width, height, closLeft, closTop;
};

// Window F's size and its close button's place, before any character is loaded. What every game
// window shares besides is GameFrame.LayoutCloseButtonAndRefusalToClose's.
template <typename F>
void expectFramePlace(const FramePlace& c) {
    Fixture f;
    GameForm& g = f.program->game<F>();
    EXPECT_EQ(std::make_pair(g.width(), g.height()), std::make_pair(c.width, c.height));
    EXPECT_EQ(g.Clos.left(), c.closLeft);
    EXPECT_EQ(g.Clos.top(), c.closTop);
}

}  // namespace nb::test
