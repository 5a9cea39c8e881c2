// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Labyrinth: lead the pet through a maze to its far corner.
#include "app/system/Numbers.h"
#include "games/GameForm.h"

namespace nb {

class MazeFrm : public GameForm {
public:
    explicit MazeFrm(Program& app);
    Image N{nullptr, true}, S{nullptr, true}, E{nullptr, true}, W{nullptr, true};
    ControlArray<Line> H, V;
    Image Pet{this};
    // Pet's tag: the number, 1 to 5, of the maze laid out.
    int mazeLayout() const { return ival(Pet.tag()); }
    void setMazeLayout(int layout) { Pet.setTag(str(layout)); }

    void Form_KeyDown(int key) override;
    void Clos_Click() override;
    void SetUp() override;
    void RandMaze();
    void Setups(const QString& v, const QString& h);
};

}  // namespace nb
