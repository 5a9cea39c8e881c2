// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whack-A-Meal: a piece of food pops up from one of six holes at random moments; ten hits feed
// the pet. Each piece counts once, however often it is hit while it is up.
#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/system/Numbers.h"
#include "games/whack/WhackFrm.h"

namespace nb {

namespace {

constexpr int kHoles = 6;
constexpr int kWinningScore = 10;

// The hole numbers as the timer's tag holds them, made once so that a tick allocates nothing.
const QString& holeText(int hole) {
    static const QString texts[kHoles] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                          QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    return texts[hole];
}

}  // namespace

void WhackFrm::setHoleUp(int hole) {
    Timer1.setTag(holeText(hole));
}

void WhackFrm::SetUp() {
    Timer1.setEnabled(true);
    HideAll();
    setScore(0);
}

void WhackFrm::HideAll() {
    for (int i = 0; i < kHoles; ++i) Pop(i).setVisible(false);
}

void WhackFrm::Timer1_Timer() {
    int previous = -1;
    if (pieceUp()) {
        previous = holeUp();
        if (Pop.has(previous)) Pop(previous).setVisible(false);
        clearHoleUp();
    }

    Random& random = services().random;
    random.randomize();
    const int x = static_cast<int>(60 * random.rnd()) + 1;

    // One draw in sixty leaves every hole empty until the next tick.
    if (x != 60) {
        const int h = x % kHoles;
        Pop(h).setVisible(true);
        setHoleUp(h);
    }

    // The draw, not the hole, is compared with the previous hole: a piece that comes up again in
    // the same hole stays spent only when the draw was the hole's own number.
    random.randomize();
    if (x != previous) setPieceArmed(true);
    Timer1.setInterval(static_cast<int>(1000 * random.rnd()) + 200);
}

void WhackFrm::Pop_MouseDown(int index, int button, int x, int y) {
    (void)index, (void)button, (void)x, (void)y;
    PlaySound(app.petFrm().SoundWhack.caption());
    if (pieceArmed()) setScore(static_cast<long long>(score()) + 1);
    setPieceArmed(false);

    if (score() >= kWinningScore) {
        Timer1.setEnabled(false);
        HideAll();
        setScore(0);
        hide();
    }
}

}  // namespace nb
