// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Owns every window of the program. A window is made at its first use and afterwards only
// hidden and shown, so its controls keep their values between uses.
#include <memory>
#include <vector>

#include "app/services/Services.h"

namespace nb {

class PetFrm;
class StatusBar;
class DatDialog;
class NewName;
class frmSplash;
class GameForm;
struct Game;
class frmAbout;
class frmAboutPet;
class PrefFrm;

class Program {
public:
    explicit Program(Services& services);
    ~Program();

    Services& services;

    PetFrm& petFrm();
    StatusBar& statusBar();
    DatDialog& datDialog();
    NewName& newName();
    frmSplash& splash();
    // A game's window (games/Games.h): game<FeedFrm>(), or by the game's description.
    template <typename F>
    F& game();
    GameForm& game(const Game& game);
    frmAbout& about();
    frmAboutPet& aboutPet();
    PrefFrm& prefFrm();

    // Whether the chooser has been made yet: a failed loading resets it only if it exists, and
    // tests see that a loading never makes it.
    bool hasDatDialog() const { return datDialog_ != nullptr; }

private:
    template <typename F>
    F& get(std::unique_ptr<F>& slot);

    // The windows go in the reverse of this order: those owned by the main window's widget
    // first, the main window last.
    std::unique_ptr<PetFrm> petFrm_;
    std::unique_ptr<StatusBar> statusBar_;
    std::unique_ptr<DatDialog> datDialog_;
    std::unique_ptr<NewName> newName_;
    std::unique_ptr<frmSplash> splash_;
    // In the order of games().
    std::vector<std::unique_ptr<GameForm>> games_;
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<frmAboutPet> aboutPet_;
    std::unique_ptr<PrefFrm> prefFrm_;
};

}  // namespace nb
