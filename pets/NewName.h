#pragma once
// Asks for the new pet's name.
#include "app/toolkit/Controls.h"
#include "app/toolkit/Form.h"

namespace nb {

class Program;

inline const QString kNameNotCarried =
    QStringLiteral("This name cannot be saved with the pet. Please leave out the double quotes.");

class NewName : public Form {
public:
    explicit NewName(Program& app);
    Program& app;

    Label Label1{this};
    TextBox Nam{this};
    CommandButton OK{this, QStringLiteral("OK")};

    bool Form_QueryUnload() override;
    void Nam_KeyPress(int keyAscii);
    void OK_Click();
};

}  // namespace nb
