// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The life tick (age, neglect, death) and the needs tick (the meters' rules) of the main window.
#include "app/PetFrm.h"
#include "app/system/Numbers.h"
#include "life/Notices.h"

namespace nb {

namespace {

constexpr int kFloor = 100;
constexpr int kRestCap = 2500;
constexpr int kMiddle = 1500;

// Lowers a meter and holds it at the floor before anyone reads it again.
void lower(Shape& meter, int n) {
    int h = addClamped(meter.height(), -static_cast<long long>(n));
    if (h <= kFloor) h = kFloor;
    meter.setHeight(h);
}

}  // namespace

void PetFrm::Die() {
    Pet.setPicture(Dead.picture());
    SetTimers(false);
    SetCareButtons(false);
}

void PetFrm::Timer1_Timer() {
    setAge(static_cast<long long>(age()) + 1);
    const bool neglected =
        Hungry.height() < 200 && Tired.height() < 200 && Joy.height() < 200 && Healthy.height() < 200;
    if (neglected) setNeglectCount(static_cast<long long>(neglectCount()) + 1);

    const bool oldAge = maxAge() <= age();
    if (oldAge || neglectCount() >= kNeglectToDie) {
        if (oldAge) setAgeText(maxAgeText());
        Die();
        Edit.setEnabled(false);
        tell(services().notifier, deathNotice(PetsName.caption(), oldAge, ageText()));
    } else if (neglected) {
        tell(services().notifier, neglectNotice(PetsName.caption(), neglectCount()));
    }
}

void PetFrm::Timer2_Timer() {
    const bool oldAge = maxAge() <= age();
    if (oldAge) {
        setAgeText(maxAgeText());
        if (!dead()) tell(services().notifier, deathNotice(PetsName.caption(), true, ageText()));
        Die();  // Edit keeps its state here
    }

    const TimeOfDay t = services().clock.now();
    const int h = t.hour;
    const bool am = !t.pm, pm = t.pm;
    // No game is running exactly while the animation timer runs.
    const bool noGame = Timer3.enabled();

    if (Hungry.height() > kFloor) lower(Hungry, 30);
    lower(Hungry, 0);
    if (noGame) {
        if (am && h >= 7 && h <= 8) lower(Hungry, 25);
        if (am && h == 11) lower(Hungry, 25);
        if (pm && h == 12) lower(Hungry, 25);
        if (pm && h >= 6 && h <= 7) lower(Hungry, 25);
    }

    if (!Asleep()) {
        if (Tired.height() > kFloor) lower(Tired, 20);
        lower(Tired, 0);
        if (noGame) {
            if (am && h < 5) lower(Tired, 25);
            if (am && h < 7) lower(Tired, 25);
            if (pm && h > 8) lower(Tired, 25);
            if (pm && h > 10) lower(Tired, 25);
        }
    } else {
        Tired.setHeight(addClamped(Tired.height(), 150));
    }
    if (Tired.height() > kRestCap) {
        Tired.setHeight(kRestCap);
        // A dead pet neither falls asleep nor wakes: it keeps its picture, and its buttons and
        // timers stay off. While a game is up, going to sleep must not start the animation and
        // the sounds behind the game window; the game's end starts them.
        if (!oldAge && !dead()) {
            const bool animating = Timer3.enabled(), sounding = Timer4.enabled();
            Sleep_Click();
            if (!animating) Timer3.setEnabled(false);
            if (!sounding) Timer4.setEnabled(false);
        }
    }

    if (Joy.height() > kFloor) lower(Joy, 10);
    lower(Joy, 0);
    if (noGame) {
        if (Hungry.height() < 1500) lower(Joy, 25);
        if (Hungry.height() < 500) lower(Joy, 25);
        if (Tired.height() < 1500) lower(Joy, 25);
        if (Tired.height() < 500) lower(Joy, 25);
    }

    if (Healthy.height() > kFloor) lower(Healthy, 10);
    if (Hungry.height() < 1500) lower(Healthy, 25);
    lower(Healthy, 0);
    if (noGame) {
        if (Hungry.height() < 500) lower(Healthy, 25);
        if (Tired.height() < 1500) lower(Healthy, 25);
        if (Tired.height() < 500) lower(Healthy, 25);
        if (Joy.height() < 1000) lower(Healthy, 50);
    }

    if (age() < 3) MiddleMeters();
}

void PetFrm::MiddleMeters() {
    for (Shape* meter : {&Hungry, &Tired, &Joy, &Healthy}) meter->setHeight(kMiddle);
}

}  // namespace nb
