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
    // The count goes through %n so that a translation can choose its plural form; the English
    // wording reads the same for one and for many.
    return {QCoreApplication::translate("Notices", "%1 is being neglected").arg(petName),
            QCoreApplication::translate("Notices",
                                        "Food, rest, happiness and health are all almost empty. "
                                        "%n more of its minutes like this and it dies.",
                                        nullptr, neglectLeft(neglectCount))};
}

Notice deathNotice(const QString& petName, bool oldAge, const QString& age) {
    const QString summary = QCoreApplication::translate("Notices", "%1 has died").arg(petName);
    if (oldAge)
        return {summary, QCoreApplication::translate("Notices", "It died of old age, aged %1.").arg(age)};
    return {summary, QCoreApplication::translate("Notices", "It died of neglect, aged %1.").arg(age)};
}

}  // namespace nb
