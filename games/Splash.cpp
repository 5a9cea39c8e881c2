#include "Splash.h"

#include "app/BuiltinArt.h"
#include "app/PetFrm.h"
#include "app/Program.h"

namespace nb {

frmSplash::frmSplash(Program& program) : Form(program.services, &program.petFrm()), app(program) {
    setSize(5835, 4425);
    Centipet.setPicture(artwork(QStringLiteral("title_centipet")));
    Dodge.setPicture(artwork(QStringLiteral("title_dodge")));
    Gobbles.setPicture(artwork(QStringLiteral("title_gobbles")));
    Labrynth.setPicture(artwork(QStringLiteral("title_labrynth")));
    Memory.setPicture(artwork(QStringLiteral("title_memory")));
    Pacpet.setPicture(artwork(QStringLiteral("title_pacpet")));
    Whack.setPicture(artwork(QStringLiteral("title_whack")));
    Pic.move(0, 0);
    Pic.on.click = [this] { Pic_Click(); };
    Timer1.setInterval(1500);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void frmSplash::Form_KeyDown(int) { EndCard(); }
void frmSplash::Timer1_Timer() { EndCard(); }
void frmSplash::Pic_Click() { EndCard(); }

void frmSplash::EndCard() {
    hide();
    Timer1.setEnabled(false);
}

}  // namespace nb
