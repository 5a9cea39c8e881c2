#pragma once
// The new-pet chooser: walk the folders, see a character's preview and description, create.
#include "app/toolkit/Controls.h"
#include "app/toolkit/Form.h"

namespace nb {

class Program;

class DatDialog : public Form {
public:
    explicit DatDialog(Program& app);
    Program& app;

    CommandButton Load{this, QStringLiteral("Create  Current  Pet")};
};

}  // namespace nb
