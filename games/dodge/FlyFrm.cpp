// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dodge: five blocks fall down four columns in a fixed cycle; left and right clicks step the
// creature between columns. The game lasts until a block touches it, and every tick survived
// counts towards the reward.
#include "FlyFrm.h"

#include <cstdlib>

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/system/Numbers.h"
#include "games/Games.h"

namespace nb {

namespace {
constexpr int kParked = -765;
constexpr int kColumn = 825;  // distance between the left edges of neighbouring columns
constexpr int kStartColumn = 825;
constexpr int kBottom = 4900;
constexpr int kFall = 100;
constexpr int kStarted = -700;  // where the cycle starts a block: 12 falls above kHandOver
constexpr int kHandOver = 500;  // a block at this top starts the next one in the cycle
constexpr int kStep = 165;      // five steps from one column to the next
constexpr int kRightmostMove = 2400;
constexpr int kTouch = 550;

// Block numbers run 1 to 5 and wrap around.
int wrapBlock(int n) {
    return ((n - 1) % 5 + 5) % 5 + 1;
}
}  // namespace

FlyFrm::FlyFrm(Program& program)
    : GameForm(program, 3240, 4890), Block(1, 5, [this](int) { return std::make_unique<Image>(this); }) {
    const int lefts[6] = {0, 0, 825, 1650, 2475, 2475};
    for (int i = 1; i <= 5; ++i) Block(i).setBounds(lefts[i], kParked, 765, 765);
    Dragon.setBounds(kStartColumn, 4125, 690, 690);
    Dragon.on.mouseUp = [this](int button, int x, int y) { Dragon_MouseUp(button, x, y); };
    // A transparent sheet over the field, so a click anywhere but the close button steers.
    Clicks.setBounds(0, 0, 3240, 4890);
    Clicks.on.mouseUp = [this](int button, int x, int y) { Clicks_MouseUp(button, x, y); };
    Timer1.setInterval(25);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    setUpClose(2880, 0);
}

void FlyFrm::SetUp() {
    Random& random = services().random;
    random.randomize();
    First = static_cast<int>(5 * random.rnd()) + 1;
    Block(First).setTop(0);
    Timer1.setEnabled(true);
    setTicksLasted(0);
    Second = wrapBlock(First - 1);
    Third = wrapBlock(First + 1);
    Fourth = wrapBlock(First - 2);
    Fifth = wrapBlock(First + 2);
}

void FlyFrm::Dragon_MouseUp(int button, int, int) {
    if (button == 1) setStepping(Step::Left);
    if (button == 2) setStepping(Step::Right);
    PlaySound(app.petFrm().SoundFly.caption());
}

void FlyFrm::Clicks_MouseUp(int button, int x, int y) {
    Dragon_MouseUp(button, x, y);
}

void FlyFrm::Timer1_Timer() {
    setTicksLasted(static_cast<long long>(ticksLasted()) + 1);

    for (int i = 1; i <= 5; ++i) {
        Image& block = Block(i);
        if (block.top() > kParked) block.setTop(block.top() + kFall);
        if (block.top() >= kBottom) {
            Random& random = services().random;
            block.setTop(kParked);
            random.randomize();
            block.setLeft(kColumn * static_cast<int>(4 * random.rnd()));
        }
    }

    const int cycle[5] = {First, Second, Third, Fourth, Fifth};
    for (int k = 0; k < 5; ++k)
        if (Block(cycle[k]).top() == kHandOver) Block(cycle[(k + 1) % 5]).setTop(kStarted);

    const Step step = stepping();
    if (step == Step::Left && Dragon.left() > 0) Dragon.setLeft(Dragon.left() - kStep);
    if (step == Step::Right && Dragon.left() < kRightmostMove) Dragon.setLeft(Dragon.left() + kStep);
    if (Dragon.left() % kColumn == 0 && stepping() != Step::None) setStepping(Step::None);

    for (int i = 1; i <= 5; ++i) {
        const Image& block = Block(i);
        if (std::abs(Dragon.left() - block.left()) < kTouch &&
            std::abs(Dragon.top() - block.top()) < kTouch) {
            PlaySound(app.petFrm().SoundNo.caption());
            Timer1.setEnabled(false);
            resetField();
            hide();
            return;  // every block is parked now: none can touch the creature again
        }
    }
}

void FlyFrm::resetField() {
    for (int i = 1; i <= 5; ++i) Block(i).setTop(kParked);
    Dragon.setLeft(kStartColumn);
    setStepping(Step::None);
}

long long FlyFrm::reward() const {
    return 500LL * (ticksLasted() / 100);
}

void FlyFrm::Clos_Click() {
    Timer1.setEnabled(false);
    SetCompletion(false);
    resetField();
    hide();
}

// What sets Dodge apart from the other games.
extern const Game dodgeGame;
const Game dodgeGame{
    .place = 2,
    .window = windowOf<FlyFrm>(),
    .title = "title_dodge",
    .titleLeft = 450,
    .cardWidth = 3870,
    .cardHeight = 1455,
    .stopsNeeds = false,
    .drawnBy = {{CareButton::Happy, 0}, {CareButton::Health, 1}},
    .pictures =
        {
            {"dodge", {into(&FlyFrm::Dragon)}},
            {"block1", {into(&FlyFrm::Block, 1)}},
            {"block2", {into(&FlyFrm::Block, 2)}},
            {"block3", {into(&FlyFrm::Block, 3)}},
            {"block4", {into(&FlyFrm::Block, 4)}},
            {"block5", {into(&FlyFrm::Block, 5)}},
        },
};

}  // namespace nb
