#include "app/PetFrm.h"

namespace nb {

void PetFrm::NewPet_Click() {}

}  // namespace nb
