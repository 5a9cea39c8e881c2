// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeFrm.h"

#include "app/PetFrm.h"
#include "app/Program.h"
#include "games/Games.h"

namespace nb {

// Builds the Labyrinth window and its Game record. All 90 inner walls of each direction are laid
// out once; a new maze only shows or hides them. The numbering set here has to agree with the
// indexes Form_KeyDown computes and with the order of the layout strings.
MazeFrm::MazeFrm(Program& program)
    : GameForm(program, 2985, 2985),
      H(0, 89, [this](int) { return std::make_unique<Line>(this); }),
      V(0, 89, [this](int) { return std::make_unique<Line>(this); }) {
    for (int i = 0; i <= 89; ++i) {
        // For i = 22, a = 2 and k = 4: V(22) closes the right side of column 4 in row 2, H(22) the
        // bottom of row 4 in column 2.
        const int a = i / 9, k = i % 9;
        V(i).setPoints(300 * (k + 1), 300 * a, 300 * (k + 1), 300 * (a + 1));
        H(i).setPoints(300 * a, 300 * (k + 1), 300 * (a + 1), 300 * (k + 1));
        V(i).setLineWidth(2);
        H(i).setLineWidth(2);
    }
    Pet.setBounds(0, 0, 315, 315);
    setUpClose(2625, 2625);
}

// What sets Labyrinth apart from the other games.
extern const Game labyrinthGame;
const Game labyrinthGame{
    .place = 3,
    .window = windowOf<MazeFrm>(),
    .title = "title_labrynth",
    .titleLeft = 1350,
    .cardWidth = 3105,
    .cardHeight = 2175,
    .stopsNeeds = false,
    .drawnBy = {{CareButton::Health, 0}},
    .pictures =
        {
            {"eastlittle", {into(&MazeFrm::Pet)}},
            {"northlittle", {into(&MazeFrm::N)}},
            {"southlittle", {into(&MazeFrm::S)}},
            {"eastlittle", {into(&MazeFrm::E)}},
            {"westlittle", {into(&MazeFrm::W)}},
        },
};

}  // namespace nb
