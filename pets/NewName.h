// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Asks for the new pet's name.
#include <QCoreApplication>

#include "app/ui/Controls.h"
#include "app/ui/Form.h"

namespace nb {

class Program;

// The refusal of a name that a saved pet file could not carry, in English; shown translated.
inline constexpr const char* kNameNotCarriedText = QT_TRANSLATE_NOOP(
    "NewName", "This name cannot be saved with the pet. Please leave out the double quotes.");
inline const QString kNameNotCarried = QString::fromLatin1(kNameNotCarriedText);

class NewName : public Form {
    Q_DECLARE_TR_FUNCTIONS(NewName)

public:
    explicit NewName(Program& app);
    Program& app;

    Label Label1{this};
    TextBox Nam{this};
    CommandButton OK{this, tr("OK")};

    bool Form_QueryUnload() override;
    void Nam_KeyPress(int key);
    void OK_Click();
};

}  // namespace nb
