// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory: nine cards, four pairs and one odd card; two cards a turn, shown for half a second.
#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/system/Numbers.h"
#include "games/memory/HuntFrm.h"

namespace nb {

namespace {

constexpr int kOdd = 5;

// The picture number of each card, cards 0 to 8 row by row; layout L puts picture L on card 0.
constexpr int kLayouts[5][9] = {
    {1, 3, 2, 5, 4, 3, 1, 2, 4}, {2, 3, 2, 5, 4, 3, 1, 4, 1}, {3, 2, 4, 2, 3, 1, 4, 5, 1},
    {4, 5, 3, 1, 4, 2, 2, 3, 1}, {5, 3, 1, 3, 1, 4, 2, 2, 4},
};

}  // namespace

void HuntFrm::SetUp() {
    PetFrm& main = app.petFrm();
    Random& random = services().random;
    random.randomize();
    const int layout = 1 + static_cast<int>(5 * random.rnd());
    setCardNumber(0, layout);
    for (int i = 0; i <= 8; ++i) {
        const int k = kLayouts[layout - 1][i];
        setCardNumber(i, k);
        Foo(i).setPicture(main.Foo(k - 1).picture());
    }
}

void HuntFrm::UnEnable(bool off) {
    for (int i = 0; i <= 8; ++i) Food(i).setEnabled(!off);
}

void HuntFrm::Food_MouseDown(int Index, int, int, int) {
    Food(Index).setPicture(Down.picture());
    Foo(Index).setVisible(false);
}

void HuntFrm::Food_MouseUp(int Index, int, int, int) {
    PlaySound(app.petFrm().SoundClick.caption());
    Food(Index).setPicture(Up.picture());
    Foo(Index).setVisible(true);
    if (cardNumber(Index) == kOdd) {
        UnEnable(true);
        setTurn(Index);
        TmrDelay.setEnabled(true);
    }
    for (int j = 0; j <= 8; ++j) {
        if (j == Index || !Foo(j).visible()) continue;
        UnEnable(true);
        TmrDelay.setEnabled(true);
        setTurn(j, Index);
    }
}

void HuntFrm::TmrDelay_Timer() {
    const int a = turnFirst();
    const int b = turnSecond();
    Foo(a).setVisible(false);
    Foo(b).setVisible(false);
    if (cardsMatch(a, b)) {
        Food(a).setVisible(false);
        Food(b).setVisible(false);
    }
    if (cardNumber(a) == kOdd) Food(a).setVisible(false);
    UnEnable(false);

    bool allGone = true;
    for (int i = 0; i <= 8; ++i) allGone = allGone && !Food(i).visible();
    if (allGone) {
        PlaySound(app.petFrm().SoundYay.caption());
        for (int i = 0; i <= 8; ++i) Food(i).setVisible(true);
        hide();
    }
    TmrDelay.setEnabled(false);
}

// A game left mid-turn must not carry a face, a pressed back or a pending pause into the next.
void HuntFrm::Clos_Click() {
    TmrDelay.setEnabled(false);
    clearTurn();
    SetCompletion(false);
    for (int i = 0; i <= 8; ++i) {
        Foo(i).setVisible(false);
        Food(i).setPicture(Up.picture());
        Food(i).setVisible(true);
    }
    UnEnable(false);
    hide();
}

}  // namespace nb
