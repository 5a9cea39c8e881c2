// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "life/Notices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "app/PetFrm.h"
#include "support/FakeServices.h"
#include "support/LivingPet.h"

namespace nb::test {
namespace {

// A grown, awake pet named Pip outside any game.
struct Pip : LivingPet {
    Pip() : LivingPet(10, false) {
        pet().Age.setTag(QStringLiteral("1000"));
        pet().PetsName.setCaption(QStringLiteral("Pip"));
        setMeters(2000, 2000, 2000, 2000);
    }
    // A minute of the pet's life as the timers run it: twelve needs ticks, then the life tick.
    void minute() {
        for (int i = 0; i < 12 && pet().Timer2.enabled(); ++i) pet().Timer2_Timer();
        if (pet().Timer1.enabled()) pet().Timer1_Timer();
    }
};

// The count comes first: a banner may show only the body's first words.
QString warning(int minutesLeft) {
    return QStringLiteral(
               "%1 more of its minutes like this and it dies. Food, rest, happiness and health are "
               "all almost empty.")
        .arg(minutesLeft);
}

// The last warning before death and the death stay up until the user dismisses them.
Urgency urgencyFor(int minutesLeft) {
    return minutesLeft <= 1 ? Urgency::Critical : Urgency::Normal;
}

TEST(Notices, LeftAloneAtTheFloorPipIsWarnedEveryMinuteAndThenDies) {
    Pip f;
    f.setMeters(100, 100, 100, 100);
    for (int minute = 1; minute <= 5; ++minute) {
        SCOPED_TRACE(minute);
        f.minute();
        // One notification a minute: the needs ticks between tell nothing.
        ASSERT_EQ(f.notifier.shown.size(), static_cast<size_t>(minute));
        const FakeNotifier::Notification& last = f.notifier.shown.back();
        if (minute < 5) {
            EXPECT_EQ(last.summary, QStringLiteral("Pip is being neglected"));
            EXPECT_EQ(last.body, warning(5 - minute));
        }
        EXPECT_EQ(last.urgency, urgencyFor(5 - minute));
    }
    EXPECT_TRUE(f.pet().dead());
    EXPECT_EQ(f.notifier.shown.back().summary, QStringLiteral("Pip has died"));
    EXPECT_EQ(f.notifier.shown.back().body, QStringLiteral("It died of neglect, aged 15."));
    f.minute();  // its timers are off: nothing more to tell
    EXPECT_EQ(f.notifier.shown.size(), 5u);
}

// The count of minutes left follows the neglect rule: only minutes with every meter below 200
// count, in a row or not, and care in between does not take any back.
TEST(Notices, MinutesLeftFollowTheNeglectCounter) {
    struct Minute {
        std::array<int, 4> meters;
        int left;  // the minutes left that the warning names; 0: no notification, -1: death
    };
    const Minute minutes[] = {
        {{199, 150, 120, 100}, 4}, {{200, 150, 120, 100}, 0},  // a meter at 200 is not almost empty
        {{199, 199, 199, 199}, 3}, {{2500, 2500, 2500, 2500}, 0}, {{100, 100, 100, 199}, 2},
        {{150, 100, 200, 100}, 0}, {{100, 100, 100, 100}, 1},     {{100, 100, 100, 100}, -1},
    };
    Pip f;
    size_t shown = 0;
    for (const Minute& m : minutes) {
        SCOPED_TRACE(testing::Message() << "minute with meters " << m.meters[0] << " " << m.meters[1] << " "
                                        << m.meters[2] << " " << m.meters[3]);
        f.setMeters(m.meters[0], m.meters[1], m.meters[2], m.meters[3]);
        f.pet().Timer1_Timer();
        if (m.left == 0) {
            EXPECT_EQ(f.notifier.shown.size(), shown);
            continue;
        }
        ASSERT_EQ(f.notifier.shown.size(), ++shown);
        EXPECT_EQ(f.notifier.shown.back().urgency, urgencyFor(m.left));
        if (m.left > 0)
            EXPECT_EQ(f.notifier.shown.back().body, warning(m.left));
        else
            EXPECT_EQ(f.notifier.shown.back().body, QStringLiteral("It died of neglect, aged 18."));
    }
}

TEST(Notices, DeathOfOldAgeIsToldOnceWhicheverTickFindsIt) {
    // The life tick that reaches the greatest age tells the death alone, neglect or not.
    Pip byLifeTick;
    byLifeTick.pet().Age.setCaption(QStringLiteral("999"));
    byLifeTick.setMeters(100, 100, 100, 100);
    byLifeTick.pet().Timer1_Timer();
    ASSERT_EQ(byLifeTick.notifier.shown.size(), 1u);
    EXPECT_EQ(byLifeTick.notifier.shown[0].summary, QStringLiteral("Pip has died"));
    EXPECT_EQ(byLifeTick.notifier.shown[0].body, QStringLiteral("It died of old age, aged 1000."));
    EXPECT_EQ(byLifeTick.notifier.shown[0].urgency, Urgency::Critical);

    // The age key pushed the age past it: the needs tick finds the pet dead. A care action's own
    // run of the needs tick afterwards finds it dead already.
    Pip byNeedsTick;
    byNeedsTick.pet().Age.setCaption(QStringLiteral("1003"));
    byNeedsTick.pet().Timer2_Timer();
    byNeedsTick.pet().Timer2_Timer();
    ASSERT_EQ(byNeedsTick.notifier.shown.size(), 1u);
    EXPECT_EQ(byNeedsTick.notifier.shown[0].body, QStringLiteral("It died of old age, aged 1000."));
}

TEST(Notices, AWellKeptPipIsToldNothing) {
    Pip f;
    for (int minute = 0; minute < 3; ++minute) f.minute();
    EXPECT_TRUE(f.notifier.shown.empty());
}

// Marks every text it translates and keeps the numbers it was handed for plural forms.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int n) const override {
        if (QLatin1String(context) != QLatin1String("Notices")) return {};
        counts.push_back(n);
        return QStringLiteral("[xx] ") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
    mutable std::vector<int> counts;
};

TEST(Notices, EveryTextGoesThroughTheTranslations) {
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const Notice warned = neglectNotice(QStringLiteral("Pip"), 2);
    const Notice old = deathNotice(QStringLiteral("Pip"), true, QStringLiteral("1000"));
    const Notice neglected = deathNotice(QStringLiteral("Pip"), false, QStringLiteral("17"));
    QCoreApplication::removeTranslator(&translator);

    for (const Notice& n : {warned, old, neglected}) {
        EXPECT_TRUE(n.summary.startsWith(QStringLiteral("[xx] Pip "))) << n.summary.toStdString();
        EXPECT_TRUE(n.body.startsWith(QStringLiteral("[xx] "))) << n.body.toStdString();
    }
    // The number of minutes left reaches the translation, which picks its plural form by it.
    EXPECT_NE(std::find(translator.counts.begin(), translator.counts.end(), 3), translator.counts.end());
    EXPECT_TRUE(warned.body.startsWith(QStringLiteral("[xx] 3 more of its minutes")))
        << warned.body.toStdString();
    EXPECT_TRUE(old.body.endsWith(QStringLiteral("aged 1000.")));
    EXPECT_TRUE(neglected.body.endsWith(QStringLiteral("aged 17.")));
}

}  // namespace
}  // namespace nb::test
