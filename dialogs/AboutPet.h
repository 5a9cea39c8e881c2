#pragma once
// The About box and the About Pet box.
#include "app/toolkit/Controls.h"
#include "app/toolkit/Form.h"

namespace nb {

class Program;

class frmAboutPet : public Form {
public:
    explicit frmAboutPet(Program& app);
    Program& app;
    Label PetName{this}, PetAuthor{this}, PetDate{this}, MaxAge{this};
};

class frmAbout : public Form {
public:
    explicit frmAbout(Program& app);
    Program& app;
};

}  // namespace nb
