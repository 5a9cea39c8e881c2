#include "NewName.h"

#include "app/PetFrm.h"
#include "app/Program.h"

namespace nb {

NewName::NewName(Program& program) : Form(program.services, &program.petFrm()), app(program) {
    setSize(2910, 1275);
}

}  // namespace nb
