// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FeedFrm.h"

#include "app/PetFrm.h"
#include "app/Program.h"

namespace nb {

namespace {
const FontSpec kScoreFont{QStringLiteral("Times New Roman"), 14.25};
}  // namespace

FeedFrm::FeedFrm(Program& program) : GameForm(program, 3825, 3825) {
    Timer1.setInterval(50);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Pet.setBounds(0, 0, 690, 690);
    Food.setBounds(1725, 1650, 315, 315);
    Food.setVisible(false);
    Label1.setBounds(3480, 0, 360, 375);
    Label1.setCaption(QStringLiteral("0"));
    Label1.setBackColor(Qt::white);
    Label1.setBorder(true);
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setFont(kScoreFont);
    setUpClose(3130, 0);
}

}  // namespace nb
