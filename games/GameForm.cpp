// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameForm.h"

#include <QWidget>

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/media/BuiltinArt.h"

namespace nb {

// Gives a game window its size, the two faces of its close button, and the pet form as the place
// where sounds are played and completion is recorded. A subclass lays out its own controls, then
// calls setUpClose.
GameForm::GameForm(Program& program, int widthTwips, int heightTwips)
    : Form(program.services, &program.petFrm()), app(program) {
    setSize(widthTwips, heightTwips);
    XUp.setBounds(0, 0, 240, 240);
    XDown.setBounds(0, 0, 240, 240);
    XUp.setPicture(artwork(QStringLiteral("gameXUp")));
    XDown.setPicture(artwork(QStringLiteral("gameXDown")));
}

void GameForm::setUpClose(int left, int top) {
    Image& c = Clos;
    // Clos is constructed before the subclass's controls, and Qt stacks later siblings on top, so
    // without this they could cover it.
    c.widget()->raise();
    c.setBounds(left, top, 360, 360);
    c.setPicture(XUp.picture());
    c.setAccessibleName(tr("Close"));
    // Press and release only swap the face; closing is left to the subclass's Clos_Click, looked
    // up when the click comes.
    c.on.mouseDown = [this](int, int, int) { Clos_MouseDown(); };
    c.on.mouseUp = [this](int, int, int) { Clos_MouseUp(); };
    c.on.click = [this] { Clos_Click(); };
}

void GameForm::PlaySound(const QString& path) {
    app.petFrm().PlaySound(path);
}

void GameForm::SetCompletion(bool completed) {
    app.petFrm().setGameCompleted(completed);
}

}  // namespace nb
