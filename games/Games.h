// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What tells one game from another, said once for each game in its own folder: games/<folder>/
// defines `const Game <folder>Game`. The build lists the folders there are, and every game found
// so is launched, drawn by its care buttons, filled by a character's loading and walked by the
// tests, with no other list to edit.
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "app/Program.h"
#include "app/ui/Controls.h"

namespace nb {

class GameForm;

enum class CareButton { Food, Happy, Health };

// A picture that a game window takes from the character folder: the file `file` + "." +
// OtherExt, read once for each control of `into`, in that order.
struct CharacterPicture {
    const char* file;
    std::vector<std::function<Image&(GameForm&)>> into;
    // The loading bar grows by a step after it. Its 68 steps fill it exactly, 35 of them the
    // seven games' pictures: a new game's pictures take false.
    bool step = true;
};

struct Game {
    // Where the game comes among the others: a character's loading fills the windows in this
    // order, its bar growing with each picture, and a failed loading stops at the first file it
    // misses. The shipped games take 1 to 7.
    int place;
    // Its window's class, derived from GameForm, and how one is made: windowOf<FeedFrm>().
    struct Window {
        const std::type_info* type;
        std::unique_ptr<GameForm> (*make)(Program&);
    } window;
    // The title card: the built-in picture shown on it, the left of its holder in the row of
    // holders on frmSplash, and the card's size in twips.
    const char* title;
    int titleLeft;
    int cardWidth, cardHeight;
    // Whether the needs tick stops while the game is up, as the animation and the sounds do.
    bool stopsNeeds;
    // The care buttons that draw it. A button that draws k games runs the game of slot s when its
    // draw n leaves s over after division by k.
    struct Draw {
        CareButton button;
        int slot;
    };
    std::vector<Draw> drawnBy;
    std::vector<CharacterPicture> pictures;
};

// Every game, in the order of their places.
const std::vector<const Game*>& games();
// The game played in the window of class F.
const Game& gameOf(const std::type_info& window);
template <typename F>
const Game& gameOf() {
    return gameOf(typeid(F));
}
// The games a care button draws, in the order of their slots.
std::vector<const Game*> gamesDrawnBy(CareButton button);

template <typename F>
F& Program::game() {
    return static_cast<F&>(game(gameOf<F>()));
}

// For a game's description: its window, and the controls that take its pictures.
template <typename F>
Game::Window windowOf() {
    return {&typeid(F), [](Program& app) -> std::unique_ptr<GameForm> { return std::make_unique<F>(app); }};
}
// A member of a window, by type: spelled through this name, as clang-format 14 and 19 space
// `Image F::*image` differently.
template <typename F, typename T>
using MemberOf = T F::*;
template <typename F>
std::function<Image&(GameForm&)> into(MemberOf<F, Image> image) {
    return [image](GameForm& window) -> Image& { return static_cast<F&>(window).*image; };
}
template <typename F>
std::function<Image&(GameForm&)> into(MemberOf<F, ControlArray<Image>> array, int index) {
    return [array, index](GameForm& window) -> Image& { return (static_cast<F&>(window).*array)(index); };
}

}  // namespace nb
