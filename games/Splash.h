// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The title card shown for a moment before each game.
#include "app/ui/Controls.h"
#include "app/ui/Form.h"

namespace nb {

class Program;

class frmSplash : public Form {
public:
    explicit frmSplash(Program& app);
    Program& app;

    // The title pictures, kept in stretched holders off the card.
    Image Centipet{nullptr, true}, Dodge{nullptr, true}, Gobbles{nullptr, true}, Labrynth{nullptr, true},
        Memory{nullptr, true}, Pacpet{nullptr, true}, Whack{nullptr, true};
    Image Pic{this};
    Timer Timer1;

    void Form_KeyDown(int key) override;
    void Timer1_Timer();
    void Pic_Click();
    void EndCard();
};

}  // namespace nb
