// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WhackFrm.h"

#include "app/PetFrm.h"
#include "app/Program.h"
#include "games/Games.h"

namespace nb {

// Builds the Whack-A-Meal window, with six holes and a piece of food over each, and its Game
// record. Timer1_Timer shows one piece at a time and chooses the next interval, so the 600 here
// lasts only until the first tick. Every piece sends its mouse press to Pop_MouseDown, which keeps
// the score in Label1's caption.
WhackFrm::WhackFrm(Program& program)
    : GameForm(program, 4065, 2640), Pop(0, 5, [this](int) { return std::make_unique<Image>(this); }) {
    Timer1.setInterval(600);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    const int pops[6][2] = {{300, 225}, {300, 1350}, {1575, 450}, {1575, 1575}, {2850, 75}, {2850, 1200}};
    for (int i = 0; i <= 5; ++i) {
        Shape& hole = Hole(i);
        // Sets the hole across the foot of its piece: the first piece ends at 225 + 900 = 1125,
        // and its hole spans 975 to 1215.
        hole.setBounds(pops[i][0] - 225, pops[i][1] + 750, 1290, 240);
        hole.setBorderWidth(0);
        Pop(i).setBounds(pops[i][0], pops[i][1], 900, 900);
        Pop(i).setVisible(false);
        Pop(i).on.mouseDown = [this, i](int button, int x, int y) { Pop_MouseDown(i, button, x, y); };
    }
    Label1.setBounds(3690, 2265, 390, 390);
    setScore(0);
    Label1.setBackColor(Qt::white);
    Label1.setBorder(true);
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setFont({QStringLiteral("Times New Roman"), 14.25, true});
    setUpClose(3700, 0);
}

// Takes 0 to 5, unchecked. The array is local, but the reference returned is to a member and
// outlives the call.
Shape& WhackFrm::Hole(int i) {
    Shape* holes[] = {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6};
    return *holes[i];
}

// The timer stops first, so that no tick brings a piece up again after HideAll.
void WhackFrm::Clos_Click() {
    Timer1.setEnabled(false);
    SetCompletion(false);
    HideAll();
    setScore(0);
    hide();
}

// What sets Whack apart from the other games.
extern const Game whackGame;
// Five pictures serve six holes, so the last hole shares food1 with the first.
const Game whackGame{
    .place = 5,
    .window = windowOf<WhackFrm>(),
    .title = "title_whack",
    .titleLeft = 2700,
    .cardWidth = 4575,
    .cardHeight = 855,
    .stopsNeeds = true,
    .drawnBy = {{CareButton::Food, 0}},
    .pictures =
        {
            {"food1", {into(&WhackFrm::Pop, 0)}},
            {"food2", {into(&WhackFrm::Pop, 1)}},
            {"food3", {into(&WhackFrm::Pop, 2)}},
            {"food4", {into(&WhackFrm::Pop, 3)}},
            {"food5", {into(&WhackFrm::Pop, 4)}},
            {"food1", {into(&WhackFrm::Pop, 5)}},
        },
};

}  // namespace nb
