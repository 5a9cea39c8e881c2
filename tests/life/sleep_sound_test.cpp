// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "app/PetFrm.h"
#include "app/Translations.h"
#include "support/FakeServices.h"
#include "support/Languages.h"
#include "support/LivingPet.h"

namespace nb::test {
namespace {

using Living = LivingPet;

// Sleep_Click is one toggle for both directions. Putting the pet to bed also runs the sound step
// inside the click, which is why two draws are queued and a snore is expected although no timer
// step is called here.
TEST(Sleep, GoingToSleepAndWakingUp) {
    Living f;
    PetFrm& p = f.pet();
    // Both intervals are far longer than those expected after the click, so the remaining times
    // below can only hold if the click restarts the two timers.
    p.Timer3.setInterval(4000);  // an idle pause has just begun
    p.Timer4.setInterval(3333);
    // The same pause draw of 0.5 gives 2500 ms for an awake pet; asleep, the interval is 2400 ms
    // instead.
    f.random.push({0.5, 0.5});  // the sound step's pause and slot
    p.Sleep_Click();
    // Both counts start again: the sleeping row in 50 ms, the next snore in 2.4 s.
    EXPECT_LE(p.Timer3.remainingTime(), 50);
    EXPECT_LE(p.Timer4.remainingTime(), 2400);
    EXPECT_TRUE(p.Asleep());
    // The button shows what the next click will do, so a sleeping pet has the wake face.
    EXPECT_EQ(p.Sleep.picture(), p.waken.picture());
    EXPECT_EQ(p.Sleep.toolTip(), "Fatigue (Wake Up)");
    EXPECT_EQ(p.Pet.picture(), p.Move1(5).picture());
    EXPECT_EQ(p.Move1(5).tag(), "Down");
    EXPECT_EQ(p.X, 5);
    EXPECT_TRUE(p.Timer3.enabled());
    EXPECT_EQ(p.Timer3.interval(), 50);
    EXPECT_EQ(f.sound.played, QStringList{f.path("soundsleep.wav")});  // snores at once
    EXPECT_EQ(p.Timer4.interval(), 2400);
    EXPECT_FALSE(p.Food.enabled() || p.Happy.enabled() || p.Health.enabled());
    EXPECT_TRUE(p.Sleep.enabled());

    // Waking gets no draws of its own, because it leaves the sound timer alone.
    p.Sleep_Click();
    EXPECT_FALSE(p.Asleep());
    EXPECT_EQ(p.Sleep.picture(), p.sleepn.picture());
    EXPECT_EQ(p.Sleep.toolTip(), "Fatigue (Go To Sleep)");
    EXPECT_EQ(p.Pet.picture(), p.Standard.picture());
    // The tag holds the direction of the sleeping row, so waking has to clear what going to bed
    // set to "Down".
    EXPECT_EQ(p.Move1(5).tag(), "");
    EXPECT_TRUE(p.Food.enabled() && p.Happy.enabled() && p.Health.enabled());
    EXPECT_EQ(p.Timer4.interval(), 2400);  // the running pause is left alone
}

// Sleep's tool tip is all that tells the user whether the pet sleeps: a language that gave both
// tips one text would leave them guessing.
TEST(Sleep, TheTwoToolTipsDifferInEveryLanguage) {
    QStringList languages = translatedLanguages();
    ASSERT_FALSE(languages.isEmpty()) << "no translation is built into the program";
    languages.prepend(QStringLiteral("en"));
    for (const QString& code : languages) {
        const Translations language{QLocale(code)};
        EXPECT_EQ(language.translatesProgram(), code != QStringLiteral("en")) << code.toStdString();
        EXPECT_NE(PetFrm::AsleepTip().toStdString(), PetFrm::AwakeTip().toStdString()) << code.toStdString();
        Fixture f;
        PetFrm& p = f.pet();
        f.random.fallback = 0.5;  // the sound step that going to sleep runs
        p.Sleep.setPicture(p.sleepn.picture());
        p.Sleep.setToolTip(PetFrm::AwakeTip());
        EXPECT_FALSE(p.Asleep()) << code.toStdString();
        p.Sleep_Click();
        EXPECT_TRUE(p.Asleep()) << code.toStdString();
        p.Sleep_Click();
        EXPECT_FALSE(p.Asleep()) << code.toStdString();
    }
}

// A translation that gave both tips one text leaves an awake pet's button showing the asleep
// text; the pet still lives awake.
TEST(Sleep, AnAwakePetShowingTheAsleepTextStaysAwake) {
    Living f;
    PetFrm& p = f.pet();
    p.Sleep.setToolTip(PetFrm::AsleepTip());
    EXPECT_FALSE(p.Asleep());
    f.setMeters(2000, 2000, 2000, 2000);
    p.Timer2_Timer();
    EXPECT_EQ(p.Tired.height(), 1980);  // tires as an awake pet does
}

// The click chooses its direction by comparing the button's picture with the sleep and wake faces.
// A third picture matches neither, so the pet stays awake and standing.
TEST(Sleep, AFaceThatIsNeitherDoesNothing) {
    Living f;
    PetFrm& p = f.pet();
    p.Sleep.setPicture(p.foodn.picture());
    p.Sleep_Click();
    EXPECT_FALSE(p.Asleep());
    EXPECT_EQ(p.Pet.picture(), p.Standard.picture());
}

TEST(Sleep, TheSleepingRowBreathesUntilWaking) {
    Living f;
    PetFrm& p = f.pet();
    // The fallback answers the draws that the click's own sound step makes.
    f.random.fallback = 0.5;
    p.Sleep_Click();
    std::vector<std::pair<int, int>> seen;  // frame, interval
    for (int i = 0; i < 10; ++i) {
        p.Timer3_Timer();
        for (int k = 1; k <= 5; ++k)
            if (p.Pet.picture() == p.Move(k)(5).picture()) seen.emplace_back(k, p.Timer3.interval());
    }
    // The click already shows frame 1, so the first tick moves to 2. Frame 1 comes twice at the
    // end: it arrives with 50 ms, then the next tick keeps it and sets 1000. One breath is nine
    // ticks, 7 x 50 + 2 x 1000 = 2350 ms, and the tenth starts the next.
    const std::vector<std::pair<int, int>> expected{{2, 50}, {3, 50}, {4, 50}, {5, 1000}, {4, 50},
                                                    {3, 50}, {2, 50}, {1, 50}, {1, 1000}, {2, 50}};
    EXPECT_EQ(seen, expected);
}

TEST(SoundStep, SlotChoice) {
    struct Case {
        int age;
        bool asleep;
        double draw;
        const char* file;
    };
    const Case cases[] = {
        {5, false, 0.30, "sound1.wav"}, {5, false, 0.39, "sound2.wav"},   {5, false, 0.41, "sound10.wav"},
        {5, false, 0.05, "sound6.wav"}, {0, false, 0.39, "soundegg.wav"}, {0, true, 0.39, "soundsleep.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Living f(c.age);
        if (c.asleep) f.pet().setAsleep(true);
        f.random.push({0.5, c.draw});
        f.pet().Timer4_Timer();
        EXPECT_EQ(f.sound.played, QStringList{f.path(c.file)});
        EXPECT_EQ(f.pet().Timer4.interval(), c.asleep ? 2400 : 2500);
    }
}

TEST(SoundStep, PauseBounds) {
    struct Case {
        int smin, smax;
        std::vector<double> draws;
        int expected;
    };
    const Case cases[] = {
        {1, 2, {0.4, 0.9999999}, 1999},
        {1, 2, {0.5}, 1000},
        {3, 3, {}, 3000},  // out of order: no draw can satisfy it, so none is made
        {6, 2, {}, 6000},
        {0, 0, {}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.smin << ".." << c.smax);
        Living f;
        f.pet().Smin = c.smin;
        f.pet().Smax = c.smax;
        for (double d : c.draws) f.random.queue.push_back(d);
        f.random.push({0.0});  // the slot
        f.pet().Timer4_Timer();
        EXPECT_EQ(f.pet().Timer4.interval(), c.expected);
        EXPECT_TRUE(f.random.queue.empty());
    }
}

TEST(SoundStep, SoundFlagOffSilencesEverything) {
    Living f;
    PetFrm& p = f.pet();
    p.Timer4.setTag("Off");
    p.Timer4.setInterval(1234);
    p.setAsleep(true);
    p.Timer4_Timer();  // draws nothing: the fake would fail on a draw
    EXPECT_EQ(p.Timer4.interval(), 1234);
    p.PlaySound(f.path("soundyes.wav"));
    EXPECT_TRUE(f.sound.played.isEmpty());

    p.Timer4.setTag("on");  // anything but "Off" plays
    p.PlaySound(f.path("soundyes.wav"));
    EXPECT_EQ(f.sound.played.size(), 1);
}

TEST(SoundStep, MissingOrEmptySlotsAreSilent) {
    Living f;
    PetFrm& p = f.pet();
    // The draw 0.30 below picks this first slot, whose file name is now empty.
    p.Sound1.setCaption("");
    f.random.push({0.5, 0.30});
    p.Timer4_Timer();
    p.PlaySound(f.path("nothere.wav"));
    p.PlaySound(f.dir.path());  // a folder is no sound
    // Nor is a pipe, which must not hold the program waiting for a writer.
    const QString pipe = f.path("pipe.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    p.PlaySound(pipe);
    // Played sounds add up, so this one check covers all four attempts. None of them may raise a
    // message either.
    EXPECT_TRUE(f.sound.played.isEmpty());
    EXPECT_TRUE(f.dialogs.messages.empty());
}

}  // namespace
}  // namespace nb::test
