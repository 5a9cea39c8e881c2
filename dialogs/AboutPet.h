// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The About box (the program's name and version) and the About Pet box (the loaded character).
#include <QCoreApplication>

#include "app/ui/Controls.h"
#include "app/ui/Form.h"

namespace nb {

class Program;

// Both boxes close on any key or on their close button, whose face follows the mouse button.
class InfoBox : public Form {
    Q_DECLARE_TR_FUNCTIONS(InfoBox)

public:
    InfoBox(Program& app, int widthTwips, int heightTwips, int closLeft, int closTop);
    Program& app;

    Image Clos{this};
    Image XUp{nullptr}, XDown{nullptr};

    void Form_KeyDown(int key) override;
    void Clos_Click();
    void Clos_MouseDown();
    void Clos_MouseUp();
};

class frmAboutPet : public InfoBox {
    Q_DECLARE_TR_FUNCTIONS(frmAboutPet)

public:
    explicit frmAboutPet(Program& app);
    Label Label1{this}, Label2{this}, Label3{this}, Label4{this};
    // Written by the menu item from the main window's copies of the character record...
    Label PetName{this}, PetAuthor{this}, PetDate{this};
    // ...and by the character loading itself.
    Label MaxAge{this};
};

class frmAbout : public InfoBox {
    Q_DECLARE_TR_FUNCTIONS(frmAbout)

public:
    explicit frmAbout(Program& app);
    Label Label1{this}, Label3{this}, Label2{this};

    void Label1_Click();
    void Label2_Click();
    // Where the title and the maker line lead.
    QString makerPage();
};

}  // namespace nb
