// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Labyrinth: lead the pet through a maze to its far corner.
#include "games/GameForm.h"

namespace nb {

class MazeFrm : public GameForm {
public:
    explicit MazeFrm(Program& app);
    Image N{nullptr, true}, S{nullptr, true}, E{nullptr, true}, W{nullptr, true};
    ControlArray<Line> H, V;
    Image Pet{this};

    void Form_KeyDown(int key) override;
    void Clos_Click() override;
    void SetUp() override;
    void RandMaze();
    void Setups(const QString& v, const QString& h);
};

}  // namespace nb
