// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Centipet: the pet shoots at pacing monsters.
#include "games/GameForm.h"

namespace nb {

class ZapFrm : public GameForm {
public:
    explicit ZapFrm(Program& app);
    // A monster's tag: the way it moves along its row, "Right" or "Left".
    ControlArray<Image> Monster;
    bool headsRight(int i) const { return Monster(i).tag() == QStringLiteral("Right"); }
    bool headsLeft(int i) const { return Monster(i).tag() == QStringLiteral("Left"); }
    Image Pet{this};
    Image Bullet{this}, MBullet{this};
    Image Boom, PetBoom;
    ControlArray<Image> Retrieve{0, 3};
    Timer Timer1, Timer2, Timer3;
    ControlArray<Timer> MonsterTimer{0, 2};
    double One = 300, Two = 200, Three = 100;

    void Form_Load() override;
    void Form_MouseMove(int button, int x, int y) override;
    void Form_Click() override;
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void MonsterTimer_Timer(int index);
    void Clos_Click() override;
    void SetUp() override;

private:
    bool exploding(int monster) const;
    void restoreMonsters();
    void armMonsterShot();
    double& speedOf(int monster);
};

}  // namespace nb
