// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the desktop's notifications tell the user about the pet's life: that it is being
// neglected and how much more of that it survives, and that it has died.
#include <QString>

#include "app/services/Services.h"

namespace nb {

// The life tick that finds a pet neglected this many times kills it.
constexpr int kNeglectToDie = 5;

struct Notice {
    QString summary;
    QString body;  // begins with what the user must see at a glance, where a banner cuts it short
    Urgency urgency = Urgency::Normal;
};

// How many more life ticks that find the pet neglected it takes to kill it: the last of them
// is fatal.
int neglectLeft(int neglectCount);

// For a living pet that a life tick has just found neglected for the neglectCount-th time; the
// last warning before death is critical.
Notice neglectNotice(const QString& petName, int neglectCount);

// For a pet that has just died, of old age or, when not, of neglect, at the given age; critical.
Notice deathNotice(const QString& petName, bool oldAge, const QString& age);

inline void tell(Notifier& notifier, const Notice& notice) {
    notifier.notify(notice.summary, notice.body, notice.urgency);
}

}  // namespace nb
