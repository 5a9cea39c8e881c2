// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Gobbles: the pet runs after food, steered by the arrow keys.
#include "app/system/Numbers.h"
#include "games/GameForm.h"

namespace nb {

class FeedFrm : public GameForm {
public:
    explicit FeedFrm(Program& app);
    Timer Timer1;
    Image Food{this};
    Image Pet{this};
    Label Label1{this};
    // Label1's caption: the bites eaten since the pet last ran off the field.
    int score() const { return ival(Label1.caption()); }
    void setScore(long long bites) { Label1.setCaption(str(bites)); }
    Image N{nullptr, true}, S{nullptr, true}, E{nullptr, true}, W{nullptr, true};

    void Form_KeyDown(int key) override;
    void Timer1_Timer();
    void Clos_Click() override;
    void SetUp() override;
};

}  // namespace nb
