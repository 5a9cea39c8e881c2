// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewName.h"

#include "app/PetFrm.h"
#include "app/Program.h"
#include "pets/SavedPetFile.h"

namespace nb {

NewName::NewName(Program& program) : Form(program.services, &program.petFrm()), app(program) {
    setSize(2910, 1275);
    setWindowName(tr("Name Your Pet"));
    setBackColor(Qt::white);

    Label1.setBounds(0, 0, 2955, 765);
    Label1.setCaption(tr("Enter A Name For Your New Pet:"));
    Label1.setForeColor(rgb(0xC00000));
    Label1.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1.setFont({QStringLiteral("Times New Roman"), 15.75});

    Nam.setBounds(0, 750, 2295, 525);
    Nam.setMaxLength(10);
    Nam.setAccessibleName(Label1.caption());
    Nam.setAlignment(Qt::AlignCenter);
    Nam.setForeColor(rgb(0x0787B8));
    Nam.setFont({QStringLiteral("Times New Roman"), 18});
    Nam.onKeyPress = [this](int key) { Nam_KeyPress(key); };
    Nam.setFocus();

    OK.setBounds(2280, 750, 630, 525);
    OK.setBackColor(rgb(0xF9F977));
    OK.setFont({QStringLiteral("Times New Roman"), 15.75, true});
    OK.onClick = [this] { OK_Click(); };
}

bool NewName::Form_QueryUnload() {
    // A pet must have a name: the dialog has no way out but an accepted one.
    return true;
}

void NewName::Nam_KeyPress(int key) {
    if (key == Qt::Key_Return) OK_Click();
}

void NewName::OK_Click() {
    const QString name = Nam.text();
    // "Nestorby" is the program's own name, which a pet may not take.
    if (name.isEmpty() || name == QStringLiteral("Nestorby")) return;
    // The saved pet file could not bring such a name back.
    if (!SavedPetFile::carries(name)) {
        services().dialogs.msgBox(tr(kNameNotCarriedText));
        return;
    }
    hide();
}

}  // namespace nb
