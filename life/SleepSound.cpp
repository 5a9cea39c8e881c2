// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Going to sleep and waking, the pet's random sounds, and the one routine that plays every
// sound of the program.
#include <unistd.h>

#include <algorithm>

#include "app/PetFrm.h"
#include "app/system/FileRead.h"
#include "life/Pauses.h"

namespace nb {

QString PetFrm::AsleepTip() {
    return tr("Fatigue (Wake Up)");
}

QString PetFrm::AwakeTip() {
    return tr("Fatigue (Go To Sleep)");
}

void PetFrm::setAsleep(bool asleep) {
    asleep_ = asleep;
    Sleep.setToolTip(asleep ? AsleepTip() : AwakeTip());
}

void PetFrm::Sleep_Click() {
    if (ShowsSleepFace()) {
        Sleep.setPicture(waken.picture());
        setAsleep(true);
        Pet.setPicture(Move1(5).picture());
        setWay(Move1(5), Way::Forward);
        X = 5;
        Timer3.setInterval(50);
        Timer3.setEnabled(false);
        Timer3.setEnabled(true);
        Timer4_Timer();
        Food.setEnabled(false);
        Happy.setEnabled(false);
        Health.setEnabled(false);
    } else if (ShowsWakeFace()) {
        Sleep.setPicture(sleepn.picture());
        setAsleep(false);
        Pet.setPicture(Standard.picture());
        setWay(Move1(5), Way::Still);
        Food.setEnabled(true);
        Happy.setEnabled(true);
        Health.setEnabled(true);
    }
}

void PetFrm::Timer4_Timer() {
    if (!soundsOn()) return;
    Random& random = services().random;

    const long long lo = static_cast<long long>(Smin) * 1000;
    const long long hi = static_cast<long long>(Smax) * 1000;
    if (hi > lo) {
        // From 0 up to, not including, the longest pause, and never below the shortest.
        const long long w = drawPause(random, 0, hi, lo);
        Timer4.setInterval(static_cast<int>(std::min(w, kLongestPause)));
    } else {
        // Settings out of order (a saved pet can bring them): the pause is the one value that
        // both allow, and never under a second.
        Timer4.setInterval(static_cast<int>(std::clamp(std::max(hi, lo), 1000LL, kLongestPause)));
    }

    const int n = static_cast<int>(100 * random.rnd());
    const int k = (11 - n % 10) % 10 == 0 ? 10 : (11 - n % 10) % 10;
    Label* slot = &SoundSlot(k);
    if (age() < 1) slot = &Sound0;
    if (Asleep()) {
        slot = &SoundSleep;
        Timer4.setInterval(2400);
        Timer4.setEnabled(false);
        Timer4.setEnabled(true);
    }
    PlaySound(slot->caption());
}

void PetFrm::PlaySound(const QString& strPathFileName) {
    if (!soundsOn()) return;
    if (strPathFileName.isEmpty()) return;
    // Only a regular file: a pipe put in a character's folder would hold the program waiting.
    const int fd = openRegularFile(strPathFileName);
    if (fd < 0) return;
    ::close(fd);
    services().sound.play(strPathFileName);
}

}  // namespace nb
