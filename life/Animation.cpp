// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pet's animation: the egg, hatching, random moves with idle pauses between them, and the
// sleeping row. Every decision asks which holder's very picture the pet shows.
#include <algorithm>
#include <cmath>

#include "app/PetFrm.h"
#include "life/Pauses.h"

namespace nb {

namespace {
constexpr int kRows[8] = {0, 1, 2, 3, 4, 6, 7, 8};
constexpr int kTurningPause[6] = {250, 250, 500, 500, 1000, 1000};
}  // namespace

void PetFrm::ChooseRow() {
    Random& random = services().random;
    // The sleeping row is never a random move, not even right after waking, when X still
    // names it and a draw above 72 would leave it standing.
    do {
        const int n = static_cast<int>(100 * random.rnd());
        const int k = (8 - n % 8) % 8;
        if ((n + k) / 8 <= 9) X = kRows[k];
    } while (X == Y || X == 5);
    Y = X;
}

void PetFrm::IdlePause() {
    Pet.setPicture(Standard.picture());
    const long long lo = static_cast<long long>(Amin) * 1000;
    const long long hi = static_cast<long long>(Amax) * 1000;
    Random& random = services().random;
    long long w = 0;
    if (lo <= hi && hi >= 1) {
        // From 1 ms to the longest pause, both included, and never below the shortest.
        w = drawPause(random, 1, hi + 1, lo);
    } else {
        // Settings out of order: a pause between the two bounds, drawn once, at least a second.
        const long long a = std::max(1000LL, std::min(lo, hi));
        const long long b = std::max(a, std::max(lo, hi));
        w = a + static_cast<long long>(random.rnd() * static_cast<double>(b - a + 1));
    }
    Timer3.setInterval(static_cast<int>(std::min(w, kLongestPause)));
    setWay(Move1(X), Way::Still);
}

void PetFrm::Timer3_Timer() {
    const Picture P = Pet.picture();

    // A: standing.
    if (P == Standard.picture()) {
        if (age() < 1) {
            Pet.setPicture(Egg(0).picture());
            setWay(Egg(0), Way::Forward);
        } else {
            // A pet aged before its egg ever showed (the age key at once) skipped the hatching,
            // which is what switches the care buttons on; nothing else leaves Sleep off here.
            if (!Sleep.enabled()) SetCareButtons(true);
            ChooseRow();
            Pet.setPicture(Move1(X).picture());
            Timer3.setInterval(X > 5 ? 75 : 50);
            setWay(Move1(X), Way::Forward);
        }
        return;
    }

    // B: the egg tilting forward.
    if (wayOf(Egg(0)) == Way::Forward) {
        if (P == Egg(0).picture() && age() > 0) {
            Pet.setPicture(Standard.picture());
            SetCareButtons(true);
            return;
        }
        if (P == Egg(0).picture()) {
            Pet.setPicture(Egg(1).picture());
            Timer3.setInterval(50);
            return;
        }
        for (int i = 1; i <= 2; ++i) {
            if (P == Egg(i).picture()) {
                Pet.setPicture(Egg(i + 1).picture());
                return;
            }
        }
        if (P == Egg(3).picture()) {
            Pet.setPicture(Egg(4).picture());
            Timer3.setInterval(500);
            setWay(Egg(0), Way::Back);
            return;
        }
    }

    // C: the egg tilting back.
    if (wayOf(Egg(0)) == Way::Back) {
        if (P == Egg(4).picture()) {
            Pet.setPicture(Egg(3).picture());
            Timer3.setInterval(50);
            return;
        }
        for (int i = 3; i >= 2; --i) {
            if (P == Egg(i).picture()) {
                Pet.setPicture(Egg(i - 1).picture());
                return;
            }
        }
        if (P == Egg(1).picture()) {
            Pet.setPicture(Egg(0).picture());
            Timer3.setInterval(500);
            setWay(Egg(0), Way::Forward);
            return;
        }
    }

    if (!Move1.has(X)) return;

    // D: a row playing forward.
    if (wayOf(Move1(X)) == Way::Forward) {
        if (P == Move1(X).picture()) {
            Pet.setPicture(Move2(X).picture());
            Timer3.setInterval(50);
        } else if (P == Move2(X).picture()) {
            Pet.setPicture(Move3(X).picture());
        } else if (P == Move3(X).picture()) {
            Pet.setPicture(Move4(X).picture());
        } else if (X < 6 && P == Move4(X).picture()) {
            Pet.setPicture(Move5(X).picture());
            Timer3.setInterval(kTurningPause[X]);
            setWay(Move1(X), Way::Back);
        } else if (P == Move4(X).picture()) {
            Pet.setPicture(Move5(X).picture());
        } else if (Move6.has(X)) {
            for (int k = 5; k <= 9; ++k) {
                if (P == Move(k)(X).picture()) {
                    Pet.setPicture(Move(k + 1)(X).picture());
                    return;
                }
            }
            if (P == Move10(X).picture()) IdlePause();
        }
        return;
    }

    // E: a row playing back.
    if (wayOf(Move1(X)) == Way::Back) {
        if (P == Move5(X).picture()) {
            Pet.setPicture(Move4(X).picture());
            Timer3.setInterval(50);
        } else if (P == Move4(X).picture()) {
            Pet.setPicture(Move3(X).picture());
        } else if (P == Move3(X).picture()) {
            Pet.setPicture(Move2(X).picture());
        } else if (P == Move2(X).picture()) {
            Pet.setPicture(Move1(X).picture());
        } else if (P == Move1(X).picture()) {
            if (X == 5) {
                setWay(Move1(5), Way::Forward);
                Timer3.setInterval(1000);
            } else {
                IdlePause();
            }
        }
    }
}

}  // namespace nb
