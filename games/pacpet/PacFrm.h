// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pacpet: a walled grid where the pet eats jumping food.
#include "games/GameForm.h"

namespace nb {

class PacFrm : public GameForm {
public:
    explicit PacFrm(Program& app);
    Timer Timer1;
    Line Line1{this}, Line2{this}, Line3{this}, Line4{this};
    Image N{nullptr, true}, S{nullptr, true}, E{nullptr, true}, W{nullptr, true};
    Image Pet{this};
    ControlArray<Image> Food;

    void Form_KeyDown(int key) override;
    void Timer1_Timer();
    void Clos_Click() override;
    void SetUp() override;
};

}  // namespace nb
