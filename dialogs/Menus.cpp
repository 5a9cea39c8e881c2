// Menu items of the main window whose windows are still to come do nothing yet.
#include "app/PetFrm.h"

namespace nb {

void PetFrm::Prefs_Click() {}
void PetFrm::About_Click() {}
void PetFrm::AboutPet_Click() {}
void PetFrm::Contents_Click() {}

}  // namespace nb
