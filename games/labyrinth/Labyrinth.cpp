// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Labyrinth: one of five fixed mazes, walked one cell per arrow key from the top left cell to the
// bottom right one.
#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/system/Numbers.h"
#include "games/labyrinth/MazeFrm.h"

namespace nb {

namespace {

// Deals one of the fixed mazes and walks the pet through its 10 x 10 cells. SetUp puts the pet in
// the first cell, RandMaze picks a layout, and Setups turns its strings into visible and hidden
// wall lines. Form_KeyDown then reads those same lines, so a wall's visibility is both what the
// player sees and what stops the pet.
constexpr int kCell = 300;
constexpr int kLastCell = 9;

// One character per inner wall, '1' for closed: v runs row by row, h column by column, nine to
// each. The first maze has v[0] = '1' and h[0] = '0', so from the start the way right is shut and
// the way down is open.
struct Layout {
    const char* v;
    const char* h;
};

// Each maze lets every cell be reached from the start.
constexpr Layout kLayouts[5] = {
    {"100000010110000011110000001010000000000000101101000111100000011100000010100010111000001101",
     "000100000000010001100101111111111111111111110111111110111101110001100100001100100000100000"},
    {"000000100110110111011011011101101101110110110011111011101111101110111110011011011101101101",
     "001000000000001000010001010100001000001000000101000000010010000000000010100100100000000100"},
    {"100110010100111111111011001010111001111111111111110011110011111100111001111101001010010001",
     "000000000000010000100000100010001101000001000000000000001000010011100111001000010000000000"},
    {"000000000100000001110010111111111111111111111111101011111000011110000110100000101000000010",
     "000000000100000001110000011110000111110001111110001111110001101100001001100000010000000010"},
    {"100001000101101100111111110011111111101111111110110101110001010101011101010110111000010011",
     "000000000000100001100010001100001101100000100000001001000001001100001000110001000010001000"},
};

}  // namespace

void MazeFrm::SetUp() {
    Pet.move(0, 0);
    Pet.setPicture(E.picture());
    RandMaze();
}

// A draw of 0.375 gives x = 37, remainder 2 and layout 4, which is kLayouts[3]. The number is kept
// in Pet's tag, counted from 1.
void MazeFrm::RandMaze() {
    Random& random = services().random;
    random.randomize();
    const int x = static_cast<int>(100 * random.rnd());
    // Remainders 0, 4, 3, 2, 1 give layouts 1 to 5.
    const int layout = x % 5 == 0 ? 1 : 6 - x % 5;
    setMazeLayout(layout);
    const Layout& chosen = kLayouts[mazeLayout() - 1];
    Setups(QString::fromLatin1(chosen.v), QString::fromLatin1(chosen.h));
}

// One index serves both strings, so h must be at least as long as v, and v no longer than the 90
// lines of each kind.
void MazeFrm::Setups(const QString& v, const QString& h) {
    for (int i = 0; i <= v.size() - 1; ++i) {
        V(i).setVisible(v.at(i) == QLatin1Char('1'));
        H(i).setVisible(h.at(i) == QLatin1Char('1'));
    }
}

// From row 2, column 4, a step right tests V(22) and a step left V(21). The edge tests must come
// first: at column 0 of row 1 the left index would be 8, a wall of row 0. A blocked pet still
// turns to face the key's direction.
void MazeFrm::Form_KeyDown(int key) {
    const int c = Pet.left() / kCell, r = Pet.top() / kCell;
    switch (key) {
        case Qt::Key_Left:
            if (c > 0 && !V(9 * r + c - 1).visible()) Pet.setLeft(Pet.left() - kCell);
            Pet.setPicture(W.picture());
            break;
        case Qt::Key_Right:
            if (c < kLastCell && !V(9 * r + c).visible()) Pet.setLeft(Pet.left() + kCell);
            Pet.setPicture(E.picture());
            break;
        case Qt::Key_Up:
            if (r > 0 && !H(9 * c + r - 1).visible()) Pet.setTop(Pet.top() - kCell);
            Pet.setPicture(N.picture());
            break;
        case Qt::Key_Down:
            if (r < kLastCell && !H(9 * c + r).visible()) Pet.setTop(Pet.top() + kCell);
            Pet.setPicture(S.picture());
            break;
        default: break;
    }
    if (Pet.left() / kCell == kLastCell && Pet.top() / kCell == kLastCell) {
        PlaySound(app.petFrm().SoundYay.caption());
        hide();
    }
}

void MazeFrm::Clos_Click() {
    SetCompletion(false);
    hide();
}

}  // namespace nb
