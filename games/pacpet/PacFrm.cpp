// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PacFrm.h"

#include "app/PetFrm.h"
#include "app/Program.h"
#include "games/Games.h"

namespace nb {

// Builds the Pacpet window, its walls and its Game record. The food pieces all start at the
// corner, and SetUp spreads them out and starts the timer. The interval set here lasts until the
// first tick, after which Timer1_Timer draws a new one each time.
PacFrm::PacFrm(Program& program)
    : GameForm(program, 3390, 3390), Food(0, 2, [this](int) { return std::make_unique<Image>(this); }) {
    Timer1.setInterval(500);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    struct Wall {
        Line& line;
        int x1, y1, x2, y2;
    };
    // These lines are only drawn: Form_KeyDown works out blocked moves from the pet's position, so
    // a wall moved here must be moved there too. Line3, at 1350 from 0 to 2700, shuts the second
    // column from the third except in the bottom row.
    for (Wall w : {Wall{Line1, 675, 690, 675, 2700}, Wall{Line2, 2700, 690, 2700, 2700},
                   Wall{Line3, 1350, 0, 1350, 2700}, Wall{Line4, 2025, 3375, 2025, 690}}) {
        w.line.setPoints(w.x1, w.y1, w.x2, w.y2);
        w.line.setLineWidth(2);
    }
    for (Image* facing : {&N, &S, &E, &W}) facing->setBounds(0, 0, 240, 240);
    Pet.setBounds(0, 0, 690, 690);
    for (int i = 0; i <= 2; ++i) Food(i).setBounds(0, 0, 690, 690);
    setUpClose(3030, 0);
}

// Giving up is reported with SetCompletion(false); eating all the food hides the window without
// that call.
void PacFrm::Clos_Click() {
    Timer1.setEnabled(false);
    SetCompletion(false);
    hide();
}

// What sets Pacpet apart from the other games.
extern const Game pacpetGame;
const Game pacpetGame{
    .place = 4,
    .window = windowOf<PacFrm>(),
    .title = "title_pacpet",
    .titleLeft = 2250,
    .cardWidth = 3765,
    .cardHeight = 1560,
    .stopsNeeds = true,
    .drawnBy = {{CareButton::Food, 1}},
    .pictures =
        {
            {"northbig", {into(&PacFrm::Pet)}},
            {"northbig", {into(&PacFrm::N)}},
            {"southbig", {into(&PacFrm::S)}},
            {"eastbig", {into(&PacFrm::E)}},
            {"westbig", {into(&PacFrm::W)}},
            {"pacpet1", {into(&PacFrm::Food, 0)}},
            {"pacpet2", {into(&PacFrm::Food, 1)}},
            {"pacpet3", {into(&PacFrm::Food, 2)}},
        },
};

}  // namespace nb
