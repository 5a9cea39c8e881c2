#pragma once
// Centipet: the pet shoots at pacing monsters.
#include "games/GameForm.h"

namespace nb {

class ZapFrm : public GameForm {
public:
    explicit ZapFrm(Program& app);
    ControlArray<Image> Monster;
    Image Pet{this};
    Image Bullet{this}, MBullet{this};
    Image Boom, PetBoom;
    ControlArray<Image> Retrieve{0, 3};
    Timer Timer1, Timer2, Timer3;
    ControlArray<Timer> MonsterTimer{0, 2};
    double One = 300, Two = 200, Three = 100;

    void Clos_Click() override;
    void SetUp();  // run by the launch procedure between the title card and the game
};

}  // namespace nb
