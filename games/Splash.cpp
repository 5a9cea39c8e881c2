// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Splash.h"

#include <cstring>

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/media/BuiltinArt.h"
#include "games/Games.h"

namespace nb {

frmSplash::frmSplash(Program& program) : Form(program.services, &program.petFrm()), app(program) {
    setSize(5835, 4425);
    // One row of holders at the foot of the card, which no resized card is tall enough to show.
    for (const Game* game : games()) {
        auto holder = std::make_unique<Image>(nullptr, true);
        holder->setBounds(game->titleLeft, 3450, 315, 315);
        holder->setPicture(artwork(QString::fromLatin1(game->title)));
        titles_.push_back({game->title, std::move(holder)});
    }
    Pic.move(0, 0);
    Pic.on.click = [this] { Pic_Click(); };
    Timer1.setInterval(1500);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

Image& frmSplash::title(const Game& game) {
    return title(game.title);
}

Image& frmSplash::title(const char* art) {
    for (Title& t : titles_)
        if (std::strcmp(t.art, art) == 0) return *t.holder;
    qFatal("no game has the title picture %s", art);
}

void frmSplash::Form_KeyDown(int) {
    EndCard();
}
void frmSplash::Timer1_Timer() {
    EndCard();
}
void frmSplash::Pic_Click() {
    EndCard();
}

void frmSplash::EndCard() {
    hide();
    Timer1.setEnabled(false);
}

}  // namespace nb
