// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/PetFrm.h"
#include "support/FakeServices.h"
#include "support/LivingPet.h"

namespace nb::test {
namespace {

// A grown, awake pet outside any game; no character is needed for the clock.
struct Grown : LivingPet {
    Grown() : LivingPet(10, false) {
        pet().Age.setTag(QStringLiteral("1000"));
        setMeters(2000, 2000, 2000, 2000);
    }
};

struct HourCase {
    int hour;
    bool pm;
    int food;  // loss on the food meter in one tick
    int rest;  // loss on the rest meter
};

TEST(NeedsTick, HourRulesOnFoodAndRest) {
    const HourCase cases[] = {
        {12, false, 30, 20},      // the hour after midnight: no hour rule
        {1, false, 30, 20 + 50},  // 1 AM: both night rules
        {4, false, 30, 20 + 50},  {5, false, 30, 20 + 25},      {6, false, 30, 20 + 25},
        {7, false, 30 + 25, 20},  {8, false, 30 + 25, 20},      {9, false, 30, 20},
        {11, false, 30 + 25, 20}, {12, true, 30 + 25, 20 + 50},  // 12:30 PM counts as late
        {1, true, 30, 20},        {6, true, 30 + 25, 20},       {7, true, 30 + 25, 20},
        {8, true, 30, 20},        {9, true, 30, 20 + 25},       {10, true, 30, 20 + 25},
        {11, true, 30, 20 + 50},
    };
    for (const HourCase& c : cases) {
        Grown f;
        f.clock.time = {c.hour, c.pm};
        f.pet().Timer2_Timer();
        SCOPED_TRACE(testing::Message() << c.hour << (c.pm ? " PM" : " AM"));
        EXPECT_EQ(f.pet().Hungry.height(), 2000 - c.food);
        EXPECT_EQ(f.pet().Tired.height(), 2000 - c.rest);
        EXPECT_EQ(f.pet().Joy.height(), 1990);
        EXPECT_EQ(f.pet().Healthy.height(), 1990);
    }
}

TEST(NeedsTick, CrossRulesFollowLowMeters) {
    Grown f;
    f.setMeters(480, 480, 900, 2000);
    f.pet().Timer2_Timer();
    // food 480-30, rest 480-20; joy -10 -25 -25 -25 -25; health -10 -25 -25 -25 -25 -50
    EXPECT_EQ(f.meters(), (std::array<int, 4>{450, 460, 790, 1840}));
}

TEST(NeedsTick, DuringAGameOnlyBaseRatesAndTheHungryHealthRule) {
    Grown f;
    f.clock.time = {12, true};
    f.setMeters(480, 480, 900, 2000);
    f.pet().Timer3.setEnabled(false);  // a game is up
    f.pet().Timer2_Timer();
    EXPECT_EQ(f.meters(), (std::array<int, 4>{450, 460, 890, 1965}));
}

TEST(NeedsTick, FloorHoldsMetersAtOneHundred) {
    Grown f;
    f.clock.time = {1, false};
    f.setMeters(110, 50, 101, 100);
    f.pet().Timer2_Timer();
    EXPECT_EQ(f.meters(), (std::array<int, 4>{100, 100, 100, 100}));
}

TEST(NeedsTick, SleepingPetRecoversAndWakesAtTheCap) {
    Grown f;
    PetFrm& p = f.pet();
    f.random.fallback = 0.5;
    p.Sleep_Click();
    ASSERT_TRUE(p.Asleep());
    p.Tired.setHeight(2300);
    p.Timer2_Timer();
    EXPECT_EQ(p.Tired.height(), 2450);
    EXPECT_TRUE(p.Asleep());
    p.Timer2_Timer();
    EXPECT_EQ(p.Tired.height(), 2500);
    EXPECT_FALSE(p.Asleep());
    EXPECT_EQ(p.Sleep.picture(), p.sleepn.picture());
}

TEST(NeedsTick, AwakePetOverTheRestCapFallsAsleep) {
    Grown f;
    f.random.fallback = 0.5;
    f.pet().Tired.setHeight(3000);
    f.pet().Timer2_Timer();
    EXPECT_EQ(f.pet().Tired.height(), 2500);
    EXPECT_TRUE(f.pet().Asleep());
}

TEST(NeedsTick, YoungPetIsHeldAtFifteenHundred) {
    Grown f;
    f.pet().Age.setCaption(QStringLiteral("2"));
    f.setMeters(300, 2400, 100, 900);
    f.pet().Timer2_Timer();
    EXPECT_EQ(f.meters(), (std::array<int, 4>{1500, 1500, 1500, 1500}));
    f.pet().Age.setCaption(QStringLiteral("3"));
    f.pet().Timer2_Timer();
    EXPECT_EQ(f.pet().Hungry.height(), 1470);
}

TEST(NeedsTick, DeathByAgeStillLowersOnceWithoutHourRules) {
    Grown f;
    PetFrm& p = f.pet();
    f.clock.time = {12, true};
    p.Age.setCaption(QStringLiteral("1003"));  // pushed past the maximum by the age key
    p.Edit.setEnabled(true);
    p.Timer2_Timer();
    EXPECT_EQ(p.Age.caption(), QStringLiteral("1000"));
    EXPECT_EQ(p.Pet.picture(), p.Dead.picture());
    EXPECT_FALSE(p.Timer1.enabled() || p.Timer2.enabled() || p.Timer3.enabled() || p.Timer4.enabled());
    EXPECT_FALSE(p.Food.enabled() || p.Sleep.enabled() || p.Happy.enabled() || p.Health.enabled());
    EXPECT_TRUE(p.Edit.enabled());
    EXPECT_EQ(p.Hungry.height(), 1970);  // no noon rule: the timer of the animation is off
    EXPECT_EQ(p.Tired.height(), 1980);
}

struct RestCapCase {
    const char* name;
    bool oldAge;  // the tick finds the maximum age reached
    bool asleep;
    bool gameUp;  // the animation and sound timers are off, the life and needs timers run
};

TEST(NeedsTick, RestCapNeitherRevivesADeadPetNorStartsTimersBehindAGame) {
    const RestCapCase cases[] = {
        {"dies asleep", true, true, false},
        {"dies awake", true, false, false},
        {"dies asleep during a game", true, true, true},
        {"dies awake during a game", true, false, true},
        {"wakes during a game", false, true, true},
        {"falls asleep during a game", false, false, true},
    };
    for (const RestCapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Grown f;
        PetFrm& p = f.pet();
        f.random.fallback = 0.5;
        p.Edit.setEnabled(true);
        if (c.asleep) p.Sleep_Click();
        ASSERT_EQ(p.Asleep(), c.asleep);
        if (c.gameUp) {
            p.Timer3.setEnabled(false);
            p.Timer4.setEnabled(false);
        }
        if (c.oldAge) p.Age.setCaption(p.Age.tag());
        // Over the cap after this tick's change: +150 asleep, -20 awake.
        p.Tired.setHeight(c.asleep ? 2400 : 2600);

        p.Timer2_Timer();

        EXPECT_EQ(p.Tired.height(), 2500);
        EXPECT_TRUE(p.Edit.enabled());
        if (c.oldAge) {
            EXPECT_EQ(p.Pet.picture(), p.Dead.picture());
            EXPECT_EQ(f.timers(), (std::array<bool, 4>{false, false, false, false}));
            EXPECT_FALSE(p.Food.enabled() || p.Sleep.enabled() || p.Happy.enabled() || p.Health.enabled());
            EXPECT_EQ(p.Asleep(), c.asleep);  // neither woken nor put to bed
            EXPECT_EQ(p.ShowsWakeFace(), c.asleep);
        } else {
            EXPECT_EQ(p.Asleep(), !c.asleep);
            EXPECT_EQ(f.timers(), (std::array<bool, 4>{true, true, false, false}));
            EXPECT_EQ(p.Food.enabled(), c.asleep);  // a woken pet can be fed again
            EXPECT_EQ(p.Health.enabled(), c.asleep);
        }
    }
}

TEST(LifeTick, AgeRisesAndDeathByAgeCapsIt) {
    Grown f;
    PetFrm& p = f.pet();
    p.Timer1_Timer();
    EXPECT_EQ(p.Age.caption(), QStringLiteral("11"));
    EXPECT_TRUE(p.Timer1.enabled());
    p.Age.setCaption(QStringLiteral("1005"));
    p.Edit.setEnabled(true);
    p.Timer1_Timer();
    EXPECT_EQ(p.Age.caption(), QStringLiteral("1000"));
    EXPECT_EQ(p.Pet.picture(), p.Dead.picture());
    EXPECT_FALSE(p.Timer1.enabled() || p.Timer4.enabled());
    EXPECT_FALSE(p.Edit.enabled());
}

TEST(LifeTick, NeglectCountsTicksWithEveryMeterBelowTwoHundred) {
    Grown f;
    PetFrm& p = f.pet();
    const std::array<int, 4> low{199, 150, 120, 100};
    for (int tick = 1; tick <= 7; ++tick) {
        // Every other tick one meter stands at exactly 200, which does not count.
        if (tick % 2 == 0)
            f.setMeters(200, 150, 120, 100);
        else
            f.setMeters(low[0], low[1], low[2], low[3]);
        p.Timer1_Timer();
        if (!p.Timer1.enabled()) break;
    }
    // Only ticks 1, 3, 5 and 7 count: still alive after seven ticks.
    EXPECT_EQ(p.Clock.tag(), QStringLiteral("4"));
    EXPECT_TRUE(p.Timer1.enabled());
    f.setMeters(low[0], low[1], low[2], low[3]);
    p.Timer1_Timer();
    EXPECT_EQ(p.Clock.tag(), QStringLiteral("5"));
    EXPECT_FALSE(p.Timer1.enabled());
    EXPECT_EQ(p.Age.caption(), QStringLiteral("18"));  // neglect leaves the age as it was
}

}  // namespace
}  // namespace nb::test
