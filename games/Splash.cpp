// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Splash.h"

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/media/BuiltinArt.h"

namespace nb {

frmSplash::frmSplash(Program& program) : Form(program.services, &program.petFrm()), app(program) {
    setSize(5835, 4425);
    struct Title {
        Image& holder;
        const char* art;
        int left;
    };
    for (Title t : {Title{Centipet, "title_centipet", 75}, Title{Dodge, "title_dodge", 450},
                    Title{Gobbles, "title_gobbles", 900}, Title{Labrynth, "title_labrynth", 1350},
                    Title{Memory, "title_memory", 1800}, Title{Pacpet, "title_pacpet", 2250},
                    Title{Whack, "title_whack", 2700}}) {
        t.holder.setBounds(t.left, 3450, 315, 315);
        t.holder.setPicture(artwork(QString::fromLatin1(t.art)));
    }
    Pic.move(0, 0);
    Pic.on.click = [this] { Pic_Click(); };
    Timer1.setInterval(1500);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void frmSplash::Form_KeyDown(int) {
    EndCard();
}
void frmSplash::Timer1_Timer() {
    EndCard();
}
void frmSplash::Pic_Click() {
    EndCard();
}

void frmSplash::EndCard() {
    hide();
    Timer1.setEnabled(false);
}

}  // namespace nb
