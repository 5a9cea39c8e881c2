// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/PetFrm.h"
#include "support/FakeServices.h"
#include "support/LivingPet.h"

namespace nb::test {
namespace {

// A pet of a loaded test character, standing, its timers running.
struct Animated : LivingPet {
    explicit Animated(int age = 5) : LivingPet(age) {}
    // Steps until the pet stands again; returns (picture, interval in force) per step.
    std::vector<std::pair<Picture, int>> playRow() {
        std::vector<std::pair<Picture, int>> seen;
        PetFrm& p = pet();
        for (int i = 0; i < 40; ++i) {
            p.Timer3_Timer();
            seen.emplace_back(p.Pet.picture(), p.Timer3.interval());
            if (p.Pet.picture() == p.Standard.picture()) break;
        }
        return seen;
    }
};

// The draw n that makes ChooseRow pick a row (n = 8j - k picks entry k).
double drawFor(int row) {
    const int k = row == 0 ? 0 : row <= 4 ? row : row - 1;
    const int n = 8 - k;  // first n with n + k == 8
    return (n % 100) / 100.0 + 0.001;
}

TEST(Animation, RowChoiceNeverRepeatsAndNeverSleeps) {
    Animated f;
    PetFrm& p = f.pet();
    p.X = 2;
    p.Y = 2;
    // n = 80 keeps X (2, same as Y), n = 6 picks entry 2 (row 2) again, n = 3 picks row 6.
    f.random.push({0.80, 0.06, 0.03});
    p.ChooseRow();
    EXPECT_EQ(p.X, 6);
    EXPECT_EQ(p.Y, 6);
    EXPECT_TRUE(f.random.queue.empty());

    // Right after waking X names the sleeping row: a draw that keeps X must not play it.
    p.X = 5;
    p.Y = 1;
    f.random.push({0.99, 0.08});  // keeps X, then row 0
    p.ChooseRow();
    EXPECT_EQ(p.X, 0);
}

TEST(Animation, IdlePauseBounds) {
    struct Case {
        int amin, amax;
        std::vector<double> draws;
        int expected;
    };
    const Case cases[] = {
        {1, 5, {0.0, 0.5}, 2501},                                // 1 ms is below a second: drawn again
        {1, 5, {0.9999999}, 5000}, {1, 1, {0.2, 0.9995}, 1000},  // the only pause that fits
        {3, 3, {0.9999}, 3000},    {5, 2, {0.0}, 2000},          // out of order: between the two, drawn once
        {5, 2, {0.9999999}, 5000}, {0, 0, {0.5}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amin << ".." << c.amax);
        Animated f;
        f.pet().Amin = c.amin;
        f.pet().Amax = c.amax;
        for (double d : c.draws) f.random.queue.push_back(d);
        f.pet().IdlePause();
        EXPECT_EQ(f.pet().Timer3.interval(), c.expected);
        EXPECT_TRUE(f.random.queue.empty());
        EXPECT_EQ(f.pet().Pet.picture(), f.pet().Standard.picture());
    }
}

TEST(Animation, SettingsFromAFileNeverStallThePause) {
    Animated f;
    f.random.fallback = 0.5;  // a draw that never reaches the shortest pause on its own
    f.pet().Amin = 9000;
    f.pet().Amax = 9000;
    f.pet().IdlePause();
    EXPECT_EQ(f.pet().Timer3.interval(), 9000 * 1000);
    f.pet().Smin = 8000;
    f.pet().Smax = 8001;
    f.pet().Timer4_Timer();
    EXPECT_EQ(f.pet().Timer4.interval(), 8000 * 1000 + 500);
}

TEST(Animation, EggWobblesAndHatchesOnceOneMinuteOld) {
    Animated f(0);
    PetFrm& p = f.pet();
    p.Timer3_Timer();
    EXPECT_EQ(p.Pet.picture(), p.Egg(0).picture());
    EXPECT_EQ(p.Timer3.interval(), 50);     // the first egg frame keeps the interval in force
    std::vector<std::pair<int, int>> seen;  // egg frame, interval
    for (int i = 0; i < 8; ++i) {
        p.Timer3_Timer();
        for (int e = 0; e <= 4; ++e)
            if (p.Pet.picture() == p.Egg(e).picture()) seen.emplace_back(e, p.Timer3.interval());
    }
    const std::vector<std::pair<int, int>> expected{{1, 50}, {2, 50}, {3, 50}, {4, 500},
                                                    {3, 50}, {2, 50}, {1, 50}, {0, 500}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(p.Food.enabled());

    p.Age.setCaption("1");
    p.Timer3_Timer();
    EXPECT_EQ(p.Pet.picture(), p.Standard.picture());
    EXPECT_TRUE(p.Food.enabled() && p.Sleep.enabled() && p.Happy.enabled() && p.Health.enabled());
    EXPECT_EQ(p.Timer3.interval(), 500);
}

// The age key pressed before a new pet's first tick makes it a year old while it still stands
// where its egg would show: it moves at once, and it has its care buttons as if it had hatched.
TEST(Animation, AgedBeforeItsEggShowedItStillHatches) {
    Animated f(0);
    PetFrm& p = f.pet();
    ASSERT_EQ(p.Pet.picture(), p.Standard.picture());
    ASSERT_FALSE(p.Food.enabled() || p.Sleep.enabled() || p.Happy.enabled() || p.Health.enabled());
    p.Age.setCaption("1");
    f.random.push({drawFor(3)});
    p.Timer3_Timer();
    EXPECT_EQ(p.Pet.picture(), p.Move1(3).picture());
    EXPECT_TRUE(p.Food.enabled() && p.Sleep.enabled() && p.Happy.enabled() && p.Health.enabled());
}

TEST(Animation, EachRowPlaysItsSequence) {
    const int turning[6] = {250, 250, 500, 500, 1000, 1000};
    for (int row : {0, 1, 2, 3, 4, 6, 7, 8}) {
        SCOPED_TRACE(row);
        Animated f;
        PetFrm& p = f.pet();
        p.Y = row == 0 ? 1 : 0;
        f.random.push({drawFor(row), 0.5});  // the row, then the idle pause
        const auto seen = f.playRow();
        std::vector<std::pair<Picture, int>> expected;
        if (row < 6) {
            expected = {{p.Move1(row).picture(), 50},           {p.Move2(row).picture(), 50},
                        {p.Move3(row).picture(), 50},           {p.Move4(row).picture(), 50},
                        {p.Move5(row).picture(), turning[row]}, {p.Move4(row).picture(), 50},
                        {p.Move3(row).picture(), 50},           {p.Move2(row).picture(), 50},
                        {p.Move1(row).picture(), 50},           {p.Standard.picture(), 2501}};
        } else {
            expected.push_back({p.Move1(row).picture(), 75});
            for (int k = 2; k <= 10; ++k) expected.push_back({p.Move(k)(row).picture(), 50});
            expected.push_back({p.Standard.picture(), 2501});
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(p.Move1(row).tag(), "");
    }
}

TEST(Animation, ALeftoverRowTagDoesNotMatter) {
    Animated f;
    PetFrm& p = f.pet();
    p.Move1(3).setTag("Up");  // left by a move that was cut short
    p.Y = 0;
    f.random.push({drawFor(3), 0.5});
    const auto seen = f.playRow();
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(seen[1].first, p.Move2(3).picture());
    EXPECT_EQ(seen.back().first, p.Standard.picture());
}

}  // namespace
}  // namespace nb::test
