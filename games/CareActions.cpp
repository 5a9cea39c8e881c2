// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The food, happiness and health buttons: each draws one of its games, runs it, and rewards its
// meter when the game was played to its end. Also the launch of a game, which the seven launch
// procedures name.

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/system/Numbers.h"
#include "games/Games.h"
#include "games/Splash.h"
#include "games/centipet/ZapFrm.h"
#include "games/dodge/FlyFrm.h"
#include "games/gobbles/FeedFrm.h"
#include "games/labyrinth/MazeFrm.h"
#include "games/memory/HuntFrm.h"
#include "games/pacpet/PacFrm.h"
#include "games/whack/WhackFrm.h"

namespace nb {

namespace {

constexpr int kMeterCap = 2500;

// Every game's launch: stop the pet, show the title card, set the game up, play it, and let the
// pet live again.
void launchGame(PetFrm& pet, const Game& game) {
    GameForm& window = pet.app.game(game);
    if (game.stopsNeeds) pet.Timer2.setEnabled(false);
    pet.Timer3.setEnabled(false);
    pet.Timer4.setEnabled(false);

    frmSplash& card = pet.app.splash();
    card.Pic.setPicture(card.title(game).picture());
    card.setSize(game.cardWidth, game.cardHeight);
    card.Timer1.setEnabled(true);
    card.setTopmost();
    card.showModal();

    window.SetUp();
    window.setTopmost();
    window.showModal();

    // A pet that died while the game was up stays dead.
    if (pet.dead()) return;
    pet.SetTimers(true);
}

// Runs one game for a care button and pays its reward.
void careAction(PetFrm& pet, Shape& meter, CareButton button, bool fromZero) {
    const std::vector<const Game*> drawn = gamesDrawnBy(button);
    Random& random = pet.services().random;
    random.randomize();
    const int n = static_cast<int>(180 * random.rnd()) + (fromZero ? 0 : 1);
    pet.setGameCompleted(true);

    // One test per game on the same n: exactly one of them holds.
    const int count = static_cast<int>(drawn.size());
    for (int slot = 0; slot < count; ++slot) {
        if ((n - slot) % count != 0) continue;
        launchGame(pet, *drawn[slot]);
        if (!pet.gameCompleted()) continue;
        meter.setHeight(addClamped(meter.height(), pet.app.game(*drawn[slot]).reward()));
    }

    if (meter.height() > kMeterCap) meter.setHeight(kMeterCap);
    pet.Timer2_Timer();
}

}  // namespace

void PetFrm::Food_Click() {
    careAction(*this, Hungry, CareButton::Food, false);
}

void PetFrm::Happy_Click() {
    careAction(*this, Joy, CareButton::Happy, true);
}

void PetFrm::Health_Click() {
    careAction(*this, Healthy, CareButton::Health, false);
}

// clang-format off
void PetFrm::Gobbles()  { launchGame(*this, gameOf<FeedFrm>()); }
void PetFrm::Pacpet()   { launchGame(*this, gameOf<PacFrm>()); }
void PetFrm::Whack()    { launchGame(*this, gameOf<WhackFrm>()); }
void PetFrm::Maze()     { launchGame(*this, gameOf<MazeFrm>()); }
void PetFrm::Centipet() { launchGame(*this, gameOf<ZapFrm>()); }
void PetFrm::Fly()      { launchGame(*this, gameOf<FlyFrm>()); }
void PetFrm::Memory()   { launchGame(*this, gameOf<HuntFrm>()); }
// clang-format on

}  // namespace nb
