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

const QString kArmed = QStringLiteral("True");
const QString kSpent = QStringLiteral("False");

}  // namespace

void WhackFrm::SetUp() {
    Timer1.setEnabled(true);
    HideAll();
    Label1.setCaption(QStringLiteral("0"));
}

void WhackFrm::HideAll() {
    for (int i = 0; i < kHoles; ++i) Pop(i).setVisible(false);
}

void WhackFrm::Timer1_Timer() {
    int previous = -1;
    if (!Timer1.tag().isEmpty()) {
        previous = ival(Timer1.tag());
        if (Pop.has(previous)) Pop(previous).setVisible(false);
        Timer1.setTag(QString());
    }

    Random& random = services().random;
    random.randomize();
    const int x = static_cast<int>(60 * random.rnd()) + 1;

    // One draw in sixty leaves every hole empty until the next tick.
    if (x != 60) {
        const int h = x % kHoles;
        Pop(h).setVisible(true);
        Timer1.setTag(holeText(h));
    }

    // The draw, not the hole, is compared with the previous hole: a piece that comes up again in
    // the same hole stays spent only when the draw was the hole's own number.
    random.randomize();
    if (x != previous) Label1.setTag(kArmed);
    Timer1.setInterval(static_cast<int>(1000 * random.rnd()) + 200);
}

void WhackFrm::Pop_MouseDown(int index, int button, int x, int y) {
    (void)index, (void)button, (void)x, (void)y;
    PlaySound(app.petFrm().SoundWhack.caption());
    if (Label1.tag() != kSpent) Label1.setCaption(str(ival(Label1.caption()) + 1));
    Label1.setTag(kSpent);

    if (ival(Label1.caption()) >= kWinningScore) {
        Timer1.setEnabled(false);
        HideAll();
        Label1.setCaption(QStringLiteral("0"));
        hide();
    }
}

}  // namespace nb
