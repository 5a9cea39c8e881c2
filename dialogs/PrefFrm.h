#pragma once
// The preferences: pauses between sounds and moves, and whether sounds play.
#include "app/toolkit/Controls.h"
#include "app/toolkit/Form.h"

namespace nb {

class Program;

class PrefFrm : public Form {
public:
    explicit PrefFrm(Program& app);
    Program& app;
};

}  // namespace nb
