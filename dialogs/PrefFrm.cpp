#include "PrefFrm.h"

#include "app/PetFrm.h"
#include "app/Program.h"

namespace nb {

PrefFrm::PrefFrm(Program& program) : Form(program.services, &program.petFrm()), app(program) {
    setSize(3015, 2490);
}

}  // namespace nb
