// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Gobbles: steer the pet with the arrow keys and eat five pieces of food; running off the field
// loses the bites so far.
#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/system/Numbers.h"
#include "games/gobbles/FeedFrm.h"

namespace nb {

namespace {
// Runs the game from a timer: a key press only records a direction in Pet's tag, and each tick
// moves the pet that way, tests for a bite, puts out new food, then checks for the win and for the
// edge. The score in Label1's caption also sets the speed. SetUp has to come before each game,
// since it clears the score and direction left by the last one and starts the timer.
constexpr int kFieldLimit = 3130;
}

void FeedFrm::SetUp() {
    Timer1.setEnabled(true);
    Pet.setPicture(E.picture());
    Pet.setTag(QString());
    setScore(0);
    Pet.move(0, 0);
}

void FeedFrm::Form_KeyDown(int key) {
    switch (key) {
        case Qt::Key_Left: Pet.setTag(QStringLiteral("Left")); break;
        case Qt::Key_Up: Pet.setTag(QStringLiteral("Up")); break;
        case Qt::Key_Right: Pet.setTag(QStringLiteral("Right")); break;
        case Qt::Key_Down: Pet.setTag(QStringLiteral("Down")); break;
        default: break;
    }
}

void FeedFrm::Timer1_Timer() {
    PetFrm& main = app.petFrm();
    // Read before the bite test, so a bite speeds up the next tick: 80 a tick with no bites, 200
    // with four.
    const int s = 80 + 30 * score();
    const QString& dir = Pet.tag();
    if (dir == QStringLiteral("Right")) {
        Pet.setLeft(Pet.left() + s);
        Pet.setPicture(E.picture());
    } else if (dir == QStringLiteral("Left")) {
        Pet.setLeft(Pet.left() - s);
        Pet.setPicture(W.picture());
    } else if (dir == QStringLiteral("Up")) {
        Pet.setTop(Pet.top() - s);
        Pet.setPicture(N.picture());
    } else if (dir == QStringLiteral("Down")) {
        Pet.setTop(Pet.top() + s);
        Pet.setPicture(S.picture());
    }

    // Compares top left corners alone: with the pet at 1000, food from 951 to 1424 on both axes is
    // eaten.
    if (Pet.top() - 50 < Food.top() && Food.top() < Pet.top() + 425 && Pet.left() - 50 < Food.left() &&
        Food.left() < Pet.left() + 425) {
        setScore(static_cast<long long>(score()) + 1);
        Food.setVisible(false);
        PlaySound(main.SoundGulp.caption());
    }

    // Draws a new place on each axis: a draw of 0.5 gives 1550 + 200 = 1750.
    if (!Food.visible()) {
        Random& random = services().random;
        random.randomize();
        Food.setTop(static_cast<int>(3100 * random.rnd()) + 200);
        Food.setLeft(static_cast<int>(3100 * random.rnd()) + 200);
        Food.setVisible(true);
    }

    if (score() >= 5) {
        PlaySound(main.SoundYay.caption());
        Timer1.setEnabled(false);
        hide();
    }

    if (Pet.left() < 0 || Pet.top() < 0 || Pet.left() > kFieldLimit || Pet.top() > kFieldLimit) {
        PlaySound(main.SoundNo.caption());
        Pet.move(0, 0);
        Pet.setTag(QString());
        setScore(0);
        Food.setVisible(false);
    }
}

void FeedFrm::Clos_Click() {
    Timer1.setEnabled(false);
    SetCompletion(false);
    hide();
}

}  // namespace nb
