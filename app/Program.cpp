// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include "PetFrm.h"
#include "dialogs/AboutPet.h"
#include "dialogs/PrefFrm.h"
#include "games/GameWindows.h"
#include "games/Splash.h"
#include "pets/DatDialog.h"
#include "pets/NewName.h"
#include "pets/StatusBar.h"

namespace nb {

// Makes the program's windows on demand and keeps one of each. Every accessor goes through get,
// which builds the window in its slot on the first call, runs its Form_Load, and returns the same
// object from then on. The constructor makes no window, and the destructor deletes them with the
// main window last.
Program::Program(Services& s) : services(s) {}

Program::~Program() {
    // Windows owned by the main window's widget go first, the main window last.
    prefFrm_.reset();
    // A new window needs its reset before petFrm_'s; resetting a slot that was never filled does
    // nothing.
    aboutPet_.reset();
    about_.reset();
    huntFrm_.reset();
    flyFrm_.reset();
    zapFrm_.reset();
    mazeFrm_.reset();
    whackFrm_.reset();
    pacFrm_.reset();
    feedFrm_.reset();
    splash_.reset();
    newName_.reset();
    datDialog_.reset();
    statusBar_.reset();
    petFrm_.reset();
}

template <typename F>
F& Program::get(std::unique_ptr<F>& slot) {
    if (!slot) {
        // The slot is filled before Form_Load runs, so a Form_Load that asks for its own window
        // gets this one and does not build a second.
        slot = std::make_unique<F>(*this);
        slot->Form_Load();
    }
    return *slot;
}

PetFrm& Program::petFrm() { return get(petFrm_); }
StatusBar& Program::statusBar() { return get(statusBar_); }
DatDialog& Program::datDialog() { return get(datDialog_); }
NewName& Program::newName() { return get(newName_); }
frmSplash& Program::splash() { return get(splash_); }
FeedFrm& Program::feedFrm() { return get(feedFrm_); }
PacFrm& Program::pacFrm() { return get(pacFrm_); }
WhackFrm& Program::whackFrm() { return get(whackFrm_); }
MazeFrm& Program::mazeFrm() { return get(mazeFrm_); }
ZapFrm& Program::zapFrm() { return get(zapFrm_); }
FlyFrm& Program::flyFrm() { return get(flyFrm_); }
HuntFrm& Program::huntFrm() { return get(huntFrm_); }
frmAbout& Program::about() { return get(about_); }
frmAboutPet& Program::aboutPet() { return get(aboutPet_); }
PrefFrm& Program::prefFrm() { return get(prefFrm_); }

}  // namespace nb
