// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Games.h"

#include <QtGlobal>
#include <algorithm>

namespace nb {

// GameFolders.h, written by the build, holds NESTORBY_GAME(<folder>) for each folder of games/.
#define NESTORBY_GAME(folder) extern const Game folder##Game;
#include "GameFolders.h"
#undef NESTORBY_GAME

const std::vector<const Game*>& games() {
    static const std::vector<const Game*> all = [] {
        std::vector<const Game*> found{
#define NESTORBY_GAME(folder) &folder##Game,
#include "GameFolders.h"
#undef NESTORBY_GAME
        };
        std::ranges::stable_sort(found, {}, &Game::place);
        return found;
    }();
    return all;
}

const Game& gameOf(const std::type_info& window) {
    for (const Game* game : games())
        if (*game->window.type == window) return *game;
    qFatal("%s is the window of no game in games/", window.name());
}

std::vector<const Game*> gamesDrawnBy(CareButton button) {
    std::vector<std::pair<int, const Game*>> drawn;
    for (const Game* game : games())
        for (const Game::Draw& draw : game->drawnBy)
            if (draw.button == button) drawn.emplace_back(draw.slot, game);
    std::ranges::sort(drawn, {}, &std::pair<int, const Game*>::first);
    std::vector<const Game*> inOrder;
    for (const auto& [slot, game] : drawn) {
        // Slots are 0, 1, 2 …, each taken once, or a draw would run no game or two.
        if (slot != int(inOrder.size())) qFatal("a care button's slot %d is taken twice or left empty", slot);
        inOrder.push_back(game);
    }
    return inOrder;
}

}  // namespace nb
