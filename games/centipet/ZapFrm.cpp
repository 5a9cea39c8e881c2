#include "ZapFrm.h"

#include "app/PetFrm.h"
#include "app/Program.h"

namespace nb {

ZapFrm::ZapFrm(Program& program)
    : GameForm(program, 3405, 5115), Monster(0, 2, [this](int) { return std::make_unique<Image>(this); }) {
    const int at[3][2] = {{0, 0}, {3000, 390}, {1500, 780}};
    const char* dir[3] = {"Right", "Left", "Right"};
    for (int i = 0; i <= 2; ++i) {
        Monster(i).setBounds(at[i][0], at[i][1], 390, 390);
        Monster(i).setEnabled(false);
        Monster(i).setTag(QString::fromLatin1(dir[i]));
        MonsterTimer(i).setInterval(1000);
    }
    Pet.setBounds(1650, 4500, 615, 615);
    Pet.setEnabled(false);
    Bullet.setBounds(1725, 6000, 240, 240);
    MBullet.setBounds(0, -495, 240, 240);
    Timer1.setInterval(25);
    Timer3.setInterval(1000);
    setUpClose(3040, 0);
    // Window Load: the monsters' speeds.
    One = 300;
    Two = 200;
    Three = 100;
}

void ZapFrm::Clos_Click() {
    SetCompletion(QStringLiteral("0"));
    for (int i = 0; i <= 2; ++i) {
        Monster(i).setVisible(true);
        Monster(i).setPicture(Retrieve(i).picture());
    }
    if (Bullet.top() < -300) Bullet.setTop(6000);
    if (MBullet.top() > -500) MBullet.setTop(MBullet.top() + 250);
    Pet.setPicture(Retrieve(3).picture());
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    for (int i = 0; i <= 2; ++i) MonsterTimer(i).setEnabled(false);
    hide();
}

void ZapFrm::SetUp() {}

}  // namespace nb
