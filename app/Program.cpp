// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include <algorithm>

#include "PetFrm.h"
#include "dialogs/AboutPet.h"
#include "dialogs/PrefFrm.h"
#include "games/GameForm.h"
#include "games/Games.h"
#include "games/Splash.h"
#include "pets/DatDialog.h"
#include "pets/NewName.h"
#include "pets/StatusBar.h"

namespace nb {

// Owns the program's windows, making each when it is first asked for and handing back the same one
// afterwards. The named getters share get(), while game() keeps a slot for each entry of games().
Program::Program(Services& s) : services(s) {}

Program::~Program() = default;

template <typename F>
F& Program::get(std::unique_ptr<F>& slot) {
    if (!slot) {
        slot = std::make_unique<F>(*this);
        // The slot is already filled, so a getter called during Form_Load finds this window
        // instead of making another.
        slot->Form_Load();
    }
    return *slot;
}

PetFrm& Program::petFrm() {
    return get(petFrm_);
}
StatusBar& Program::statusBar() {
    return get(statusBar_);
}
DatDialog& Program::datDialog() {
    return get(datDialog_);
}
NewName& Program::newName() {
    return get(newName_);
}
frmSplash& Program::splash() {
    return get(splash_);
}
frmAbout& Program::about() {
    return get(about_);
}
frmAboutPet& Program::aboutPet() {
    return get(aboutPet_);
}
PrefFrm& Program::prefFrm() {
    return get(prefFrm_);
}

GameForm& Program::game(const Game& game) {
    const auto& all = games();
    // The game must be an entry of games() itself: for a copy the index equals the size, and at()
    // throws.
    const size_t i = size_t(std::ranges::find(all, &game) - all.begin());
    games_.resize(all.size());
    std::unique_ptr<GameForm>& slot = games_.at(i);
    if (!slot) {
        slot = game.window.make(*this);
        slot->Form_Load();
    }
    return *slot;
}

}  // namespace nb
