// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every game window has: a close button with two faces, refusal to be closed any other
// way, and the program's one sound routine.
#include <QCoreApplication>

#include "app/ui/Controls.h"
#include "app/ui/Form.h"

namespace nb {

class Program;

class GameForm : public Form {
    Q_DECLARE_TR_FUNCTIONS(GameForm)

public:
    GameForm(Program& app, int widthTwips, int heightTwips);
    Program& app;

    Image Clos{this, true};
    Image XUp{nullptr, true}, XDown{nullptr, true};

    bool Form_QueryUnload() override { return true; }
    void Clos_MouseDown() { Clos.setPicture(XDown.picture()); }
    void Clos_MouseUp() { Clos.setPicture(XUp.picture()); }
    // Each game resets what it needs, marks itself left unfinished and hides the window.
    virtual void Clos_Click() = 0;
    // Run by the launch procedure between the title card and the game.
    virtual void SetUp() = 0;
    // What a game played to its end adds to its care button's meter.
    virtual long long reward() const { return 500; }
    void PlaySound(const QString& path);
    // The completion flag of the running game (PetFrm::gameCompleted).
    void SetCompletion(bool completed);

protected:
    // Call at the end of a subclass's constructor: the close button goes above everything else.
    void setUpClose(int left, int top);
};

}  // namespace nb
