// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The food, happiness and health buttons: each draws one of three games, runs it, and rewards
// its meter when the game was played to its end. Also the launch procedures of the games.

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/system/Numbers.h"
#include "games/GameWindows.h"
#include "games/Splash.h"

namespace nb {

namespace {

constexpr int kMeterCap = 2500;

using Launch = void (PetFrm::*)();

struct CareGames {
    Launch first, second, third;
};

// Runs one game for a care button and pays its reward.
void careAction(PetFrm& pet, Shape& meter, const CareGames& games, bool fromZero) {
    Random& random = pet.services().random;
    random.randomize();
    const int n = static_cast<int>(180 * random.rnd()) + (fromZero ? 0 : 1);
    pet.Clos.setTag(QStringLiteral("1"));

    auto play = [&](Launch launch) {
        (pet.*launch)();
        if (pet.Clos.tag() != QStringLiteral("1")) return;
        long long reward = 500;
        if (launch == &PetFrm::Fly) reward = 500LL * (ival(pet.app.flyFrm().Timer1.tag()) / 100);
        meter.setHeight(addClamped(meter.height(), reward));
    };
    if (n % 3 == 0) play(games.first);
    if ((n - 1) % 3 == 0) play(games.second);
    if ((n - 2) % 3 == 0) play(games.third);

    if (meter.height() > kMeterCap) meter.setHeight(kMeterCap);
    pet.Timer2_Timer();
}

}  // namespace

void PetFrm::Food_Click() {
    careAction(*this, Hungry, {&PetFrm::Whack, &PetFrm::Pacpet, &PetFrm::Gobbles}, false);
}

void PetFrm::Happy_Click() {
    careAction(*this, Joy, {&PetFrm::Fly, &PetFrm::Memory, &PetFrm::Centipet}, true);
}

void PetFrm::Health_Click() {
    careAction(*this, Healthy, {&PetFrm::Maze, &PetFrm::Fly, &PetFrm::Centipet}, false);
}

namespace {

// What sets one game's launch apart from the others', besides its window.
struct GameLaunch {
    Image frmSplash::*title;  // the title card's picture
    int cardWidth, cardHeight;
    bool stopNeeds;  // the needs stop too while the game is up
};

// Every launch procedure: stop the pet, show the title card, set the game up, play it, and let
// the pet live again. `window` is the Program member that gives the game's window.
template <auto window>
void launchGame(PetFrm& pet, const GameLaunch& launch) {
    auto& game = (pet.app.*window)();
    if (launch.stopNeeds) pet.Timer2.setEnabled(false);
    pet.Timer3.setEnabled(false);
    pet.Timer4.setEnabled(false);

    frmSplash& card = pet.app.splash();
    card.Pic.setPicture((card.*launch.title).picture());
    card.setSize(launch.cardWidth, launch.cardHeight);
    card.Timer1.setEnabled(true);
    card.setTopmost();
    card.showModal();

    game.SetUp();
    game.setTopmost();
    game.showModal();

    // A pet that died while the game was up stays dead.
    if (pet.dead()) return;
    pet.SetTimers(true);
}

}  // namespace

// clang-format off
void PetFrm::Gobbles()  { launchGame<&Program::feedFrm>(*this,  {&frmSplash::Gobbles,  3855, 2730, false}); }
void PetFrm::Pacpet()   { launchGame<&Program::pacFrm>(*this,   {&frmSplash::Pacpet,   3765, 1560, true}); }
void PetFrm::Whack()    { launchGame<&Program::whackFrm>(*this, {&frmSplash::Whack,    4575, 855,  true}); }
void PetFrm::Maze()     { launchGame<&Program::mazeFrm>(*this,  {&frmSplash::Labrynth, 3105, 2175, false}); }
void PetFrm::Centipet() { launchGame<&Program::zapFrm>(*this,   {&frmSplash::Centipet, 3600, 1995, false}); }
void PetFrm::Fly()      { launchGame<&Program::flyFrm>(*this,   {&frmSplash::Dodge,    3870, 1455, false}); }
void PetFrm::Memory()   { launchGame<&Program::huntFrm>(*this,  {&frmSplash::Memory,   4740, 1890, false}); }
// clang-format on

}  // namespace nb
