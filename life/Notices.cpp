// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Notices.h"

#include <QCoreApplication>
#include <algorithm>

namespace nb {

int neglectLeft(int neglectCount) {
    return std::max(0, kNeglectToDie - neglectCount);
}

Notice neglectNotice(const QString& petName, int neglectCount) {
    const int left = neglectLeft(neglectCount);
    // The count goes through %n so that a translation can choose its plural form; the English
    // wording reads the same for one and for many. It comes first: a banner may show no more
    // than the body's first words.
    return {QCoreApplication::translate("Notices", "%1 is being neglected").arg(petName),
            QCoreApplication::translate("Notices",
                                        "%n more of its minutes like this and it dies. "
                                        "Food, rest, happiness and health are all almost empty.",
                                        nullptr, left),
            left <= 1 ? Urgency::Critical : Urgency::Normal};
}

Notice deathNotice(const QString& petName, bool oldAge, const QString& age) {
    const QString summary = QCoreApplication::translate("Notices", "%1 has died").arg(petName);
    if (oldAge)
        return {summary, QCoreApplication::translate("Notices", "It died of old age, aged %1.").arg(age),
                Urgency::Critical};
    return {summary, QCoreApplication::translate("Notices", "It died of neglect, aged %1.").arg(age),
            Urgency::Critical};
}

}  // namespace nb
