#include "DatDialog.h"

#include "app/PetFrm.h"
#include "app/Program.h"

namespace nb {

DatDialog::DatDialog(Program& program) : Form(program.services, &program.petFrm()), app(program) {
    setSize(5070, 4815);
}

}  // namespace nb
