// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dodge 'Em: keep the creature clear of falling blocks.
#include "app/system/Numbers.h"
#include "games/GameForm.h"

namespace nb {

class FlyFrm : public GameForm {
public:
    explicit FlyFrm(Program& app);
    ControlArray<Image> Block;
    Image Dragon{this};
    Label Clicks{this};
    Timer Timer1;
    // Timer1's tag: the ticks the pet has lasted in this game, which make its score.
    int ticksLasted() const { return ival(Timer1.tag()); }
    void setTicksLasted(long long ticks) { Timer1.setTag(str(ticks)); }
    // Dragon's tag: "Left" or "Right" while the pet steps to the next column that way, empty
    // while it stands in one.
    enum class Step { None, Left, Right };
    Step stepping() const {
        if (Dragon.tag() == QStringLiteral("Left")) return Step::Left;
        return Dragon.tag() == QStringLiteral("Right") ? Step::Right : Step::None;
    }
    void setStepping(Step step) {
        static const QString texts[] = {QString(), QStringLiteral("Left"), QStringLiteral("Right")};
        Dragon.setTag(texts[static_cast<int>(step)]);
    }
    int First = 1, Second = 5, Third = 2, Fourth = 4, Fifth = 3;

    void Dragon_MouseUp(int button, int x, int y);
    void Clicks_MouseUp(int button, int x, int y);
    void Timer1_Timer();
    void Clos_Click() override;
    void SetUp() override;
    // 500 for every whole 100 ticks the pet lasted: the score.
    long long reward() const override;

private:
    void resetField();
};

}  // namespace nb
