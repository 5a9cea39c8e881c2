// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HuntFrm.h"

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/media/BuiltinArt.h"
#include "games/Games.h"

namespace nb {

// Builds the Memory window as a 3 x 3 grid in which each card is two images: Food(i), the back
// that takes the mouse, and Foo(i), the face, hidden until the card is turned. The handlers pass
// the card's index on to shared methods. TmrDelay runs only while a turn is being shown:
// Food_MouseUp starts it and TmrDelay_Timer stops it again.
HuntFrm::HuntFrm(Program& program)
    : GameForm(program, 3765, 3765),
      Food(0, 8, [this](int) { return std::make_unique<Image>(this, true); }),
      Foo(0, 8, [this](int) { return std::make_unique<Image>(this); }) {
    Up.setPicture(artwork(QStringLiteral("cardUp")));
    Down.setPicture(artwork(QStringLiteral("cardDown")));
    const int faceLeft[3] = {135, 1410, 2680};
    const int faceTop[3] = {120, 1395, 2670};
    for (int i = 0; i <= 8; ++i) {
        // Card 5 is column 2, row 1: its back stands at 2550, 1275 and its face at 2680, 1395,
        // inside the back's edges.
        const int c = i % 3, r = i / 3;
        Food(i).setBounds(1275 * c, 1275 * r, 1215, 1215);
        Food(i).setPicture(Up.picture());
        Food(i).on.mouseDown = [this, i](int button, int x, int y) { Food_MouseDown(i, button, x, y); };
        Food(i).on.mouseUp = [this, i](int button, int x, int y) { Food_MouseUp(i, button, x, y); };
        Foo(i).setBounds(faceLeft[c], faceTop[r], 900, 900);
        Foo(i).setVisible(false);
    }
    TmrDelay.setInterval(500);
    TmrDelay.onTimer = [this] { TmrDelay_Timer(); };
    setUpClose(3405, 0);
}

// What sets Memory apart from the other games.
extern const Game memoryGame;
const Game memoryGame{
    .place = 7,
    .window = windowOf<HuntFrm>(),
    .title = "title_memory",
    .titleLeft = 1800,
    .cardWidth = 4740,
    .cardHeight = 1890,
    .stopsNeeds = false,
    .drawnBy = {{CareButton::Happy, 1}},
    // Its cards show the main window's Foo pictures: it takes none of its own.
    .pictures = {},
};

}  // namespace nb
