// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The title card shown for a moment before each game.
#include <memory>
#include <vector>

#include "app/ui/Controls.h"
#include "app/ui/Form.h"

namespace nb {

class Program;
struct Game;

class frmSplash : public Form {
public:
    explicit frmSplash(Program& app);
    Program& app;

    // The title pictures, kept in stretched holders off the card: one for each game.
    Image& title(const Game& game);
    Image& Centipet() { return title("title_centipet"); }
    Image& Dodge() { return title("title_dodge"); }
    Image& Gobbles() { return title("title_gobbles"); }
    Image& Labrynth() { return title("title_labrynth"); }
    Image& Memory() { return title("title_memory"); }
    Image& Pacpet() { return title("title_pacpet"); }
    Image& Whack() { return title("title_whack"); }
    Image Pic{this};
    Timer Timer1;

    void Form_KeyDown(int key) override;
    void Timer1_Timer();
    void Pic_Click();
    void EndCard();

private:
    // The holder of the built-in picture `art`.
    Image& title(const char* art);
    struct Title {
        const char* art;
        std::unique_ptr<Image> holder;
    };
    std::vector<Title> titles_;
};

}  // namespace nb
