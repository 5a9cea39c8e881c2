#include "app/PetFrm.h"

namespace nb {

void PetFrm::SavePet_Click() {}
void PetFrm::SaveIt(const QString&) {}
void PetFrm::LoadPet_Click() {}

}  // namespace nb
