// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dodge 'Em: keep the creature clear of falling blocks.
#include "games/GameForm.h"

namespace nb {

class FlyFrm : public GameForm {
public:
    explicit FlyFrm(Program& app);
    ControlArray<Image> Block;
    Image Dragon{this};
    Label Clicks{this};
    Timer Timer1;
    int First = 1, Second = 5, Third = 2, Fourth = 4, Fifth = 3;

    void Dragon_MouseUp(int button, int x, int y);
    void Clicks_MouseUp(int button, int x, int y);
    void Timer1_Timer();
    void Clos_Click() override;
    void SetUp() override;
    // 500 for every whole 100 ticks the pet lasted: the score, which Timer1's tag counts.
    long long reward() const override;

private:
    void resetField();
};

}  // namespace nb
