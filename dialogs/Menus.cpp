// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Edit and Help menu items of the main window.
#include "app/PetFrm.h"
#include "app/Program.h"
#include "dialogs/AboutPet.h"
#include "dialogs/Help.h"
#include "dialogs/PrefFrm.h"

namespace nb {

void PetFrm::Prefs_Click() {
    PrefFrm& prefs = app.prefFrm();
    // Maximums before minimums, so that settings out of order come back repaired by the
    // bars' own couplings. The check box keeps the state it was closed with.
    prefs.Amax.setValue(Amax);
    prefs.Amin.setValue(Amin);
    prefs.Smax.setValue(Smax);
    prefs.Smin.setValue(Smin);
    prefs.setTopmost();
    prefs.showModal();
}

void PetFrm::About_Click() {
    frmAbout& box = app.about();
    box.setTopmost();
    box.showModal();
}

void PetFrm::AboutPet_Click() {
    if (noPetYet()) return;
    frmAboutPet& box = app.aboutPet();
    box.PetName.setCaption(PetName.caption());
    box.PetAuthor.setCaption(PetAuthor.caption());
    box.PetDate.setCaption(PetDate.caption());
    box.setTopmost();
    box.showModal();
}

void PetFrm::Contents_Click() {
    // The desktop's opener may look for a viewer for a while: its answer comes later, and the
    // pet lives on meanwhile.
    services().shell.open(helpDocument(services().appDir),
                          [this] { services().dialogs.msgBox(tr("Error Loading Help File")); });
}

}  // namespace nb
