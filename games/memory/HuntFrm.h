// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Memory: find the pairs among nine cards.
#include "games/GameForm.h"

namespace nb {

class HuntFrm : public GameForm {
public:
    explicit HuntFrm(Program& app);
    ControlArray<Image> Food, Foo;
    Image Up, Down;
    Timer TmrDelay;

    void Food_MouseDown(int Index, int Button, int X, int Y);
    void Food_MouseUp(int Index, int Button, int X, int Y);
    void TmrDelay_Timer();
    void UnEnable(bool off);
    void Clos_Click() override;
    void SetUp() override;  // the deal
};

}  // namespace nb
