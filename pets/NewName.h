#pragma once
// Asks for the new pet's name.
#include "app/toolkit/Controls.h"
#include "app/toolkit/Form.h"

namespace nb {

class Program;

class NewName : public Form {
public:
    explicit NewName(Program& app);
    Program& app;
};

}  // namespace nb
