#include "AboutPet.h"

#include "app/PetFrm.h"
#include "app/Program.h"

namespace nb {

frmAboutPet::frmAboutPet(Program& program) : Form(program.services, &program.petFrm()), app(program) {
    setSize(4725, 2220);
    PetName.setBounds(1650, 75, 3015, 465);
    PetAuthor.setBounds(1650, 600, 3015, 465);
    PetDate.setBounds(2130, 1125, 2535, 465);
    MaxAge.setBounds(2280, 1680, 1815, 465);
}

frmAbout::frmAbout(Program& program) : Form(program.services, &program.petFrm()), app(program) {
    setSize(3675, 1830);
}

}  // namespace nb
