// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Plays a game as a care button launches it, with every modal window driven by the test.
#include <functional>
#include <initializer_list>

#include "app/PetFrm.h"
#include "games/Splash.h"
#include "support/FakeServices.h"

namespace nb::test {

// Clicks `button` with `draws` queued (the button's pick of the game first, then any its set-up
// takes); the title card ends on its tick, and `game` plays the game's window while it is up.
template <typename Game>
void playFromButton(Fixture& f, void (PetFrm::*button)(), std::initializer_list<double> draws,
                    std::function<void(Game&)> game) {
    f.random.push(draws);
    f.modal.push([](Form& card) { static_cast<frmSplash&>(card).Timer1_Timer(); });
    f.modal.push([game = std::move(game)](Form& form) { game(static_cast<Game&>(form)); });
    (f.pet().*button)();
}

}  // namespace nb::test
