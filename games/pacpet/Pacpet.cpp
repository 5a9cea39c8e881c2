// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pacpet: the pet walks a walled 5 x 5 grid one cell per arrow key and eats the three pieces of
// food that jump about the field; eating all three feeds it.
#include "app/PetFrm.h"
#include "app/Program.h"
#include "games/pacpet/PacFrm.h"

namespace nb {

namespace {

constexpr int kCell = 675;
constexpr int kLastLine = 4 * kCell;  // the left or top of the last column or row

bool inMiddleRow(int y) {
    return 0 < y && y < kLastLine;
}

}  // namespace

void PacFrm::SetUp() {
    Timer1.setEnabled(true);
    const int starts[3][2] = {{2025, 675}, {0, 1350}, {2700, 2700}};  // top, left
    for (int i = 0; i <= 2; ++i) {
        Food(i).setVisible(true);
        Food(i).move(starts[i][1], starts[i][0]);
    }
    Pet.setPicture(E.picture());
    Pet.move(0, 0);
}

void PacFrm::Form_KeyDown(int key) {
    const int x = Pet.left();
    const int y = Pet.top();
    // The walls lie on column boundaries only: they close every sideways move in the middle rows
    // and one gap each in the top and bottom rows.
    switch (key) {
        case Qt::Key_Left:
            if (!(x == 0 || (y == 0 && x == 2 * kCell) || inMiddleRow(y) ||
                  (y == kLastLine && x == 3 * kCell))) {
                Pet.setLeft(x - kCell);
                Pet.setPicture(W.picture());
            }
            break;
        case Qt::Key_Up:
            if (y != 0) {
                Pet.setTop(y - kCell);
                Pet.setPicture(N.picture());
            }
            break;
        case Qt::Key_Right:
            if (!(x == kLastLine || (y == 0 && x == kCell) || inMiddleRow(y) ||
                  (y == kLastLine && x == 2 * kCell))) {
                Pet.setLeft(x + kCell);
                Pet.setPicture(E.picture());
            }
            break;
        case Qt::Key_Down:
            if (y != kLastLine) {
                Pet.setTop(y + kCell);
                Pet.setPicture(S.picture());
            }
            break;
        default: break;
    }

    // Any key eats what stands on the pet's cell, so food that jumped onto the pet is taken at
    // the next press even when the pet cannot move.
    PetFrm& main = app.petFrm();
    for (int i = 0; i <= 2; ++i) {
        Image& food = Food(i);
        if (food.visible() && food.left() == Pet.left() && food.top() == Pet.top()) {
            food.setVisible(false);
            PlaySound(main.SoundGulp.caption());
        }
    }

    if (!Food(0).visible() && !Food(1).visible() && !Food(2).visible()) {
        PlaySound(main.SoundYay.caption());
        Timer1.setEnabled(false);
        hide();
    }
}

void PacFrm::Timer1_Timer() {
    Random& random = services().random;
    // Eaten pieces jump too: the draws stay the same whichever pieces are left.
    for (int i = 0; i <= 2; ++i) {
        random.randomize();
        const int a = static_cast<int>(100 * random.rnd());
        const int b = static_cast<int>(20 * random.rnd());
        Image& food = Food(i);
        // Half the draws keep the column, so a piece often moves only up or down.
        if (a < 50) food.setLeft(kCell * (a % 5));
        food.setTop(kCell * (b % 5));
    }
    random.randomize();
    Timer1.setInterval(static_cast<int>(800 * random.rnd()) + 200);
}

}  // namespace nb
