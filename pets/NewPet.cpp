// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// New Pet: the chooser, the loading and the name dialog, then the new pet's first moments.
#include <array>

#include "app/PetFrm.h"
#include "app/Program.h"
#include "pets/DatDialog.h"

namespace nb {

void PetFrm::NewPet_Click() {
    setNewPetWanted(true);
    const bool wasLiving = Timer1.enabled();
    Image* care[] = {&Food, &Sleep, &Happy, &Health, &Edit};
    std::array<bool, 5> careEnabled{};
    for (size_t i = 0; i < careEnabled.size(); ++i) careEnabled[i] = care[i]->enabled();
    SetTimers(false);
    const KeepPetAsItWas keep(*this);

    DatDialog& chooser = app.datDialog();
    chooser.setTopmost();
    chooser.showModal();

    if (!newPetWanted()) {
        // The user kept the pet they had. A failed loading in the chooser may have disabled its
        // buttons: they come back as they were, and a pet that was living goes on living.
        for (size_t i = 0; i < careEnabled.size(); ++i) care[i]->setEnabled(careEnabled[i]);
        // Timer3 keeps the interval of the pause it was in.
        if (wasLiving) SetTimers(true);
        return;
    }

    savedFile.clear();
    StartLife();
    Sleep.setPicture(sleepn.picture());
    setAsleep(false);
    Pet.setPicture(Standard.picture());
    FitWindow();
}

}  // namespace nb
