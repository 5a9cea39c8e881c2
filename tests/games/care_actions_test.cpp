// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "GrownPet.h"
#include "games/centipet/ZapFrm.h"
#include "games/dodge/FlyFrm.h"
#include "games/gobbles/FeedFrm.h"
#include "games/labyrinth/MazeFrm.h"
#include "games/memory/HuntFrm.h"
#include "games/pacpet/PacFrm.h"
#include "games/whack/WhackFrm.h"
#include "support/PlayFromButton.h"

namespace nb::test {
namespace {

using Button = void (PetFrm::*)();

struct LaunchCase {
    const char* name;
    Button launch;
    std::function<Image&(frmSplash&)> title;
    const Game& (*game)();
};

TEST(CareAction, EachLaunchProcedurePlaysItsGameBehindItsTitleCard) {
    // How the care buttons draw each game, and what its card is, each game's test checks.
    const LaunchCase cases[] = {
        {"Gobbles", &PetFrm::Gobbles, &frmSplash::Gobbles, gameOf<FeedFrm>},
        {"Pacpet", &PetFrm::Pacpet, &frmSplash::Pacpet, gameOf<PacFrm>},
        {"Whack", &PetFrm::Whack, &frmSplash::Whack, gameOf<WhackFrm>},
        {"Maze", &PetFrm::Maze, &frmSplash::Labrynth, gameOf<MazeFrm>},
        {"Centipet", &PetFrm::Centipet, &frmSplash::Centipet, gameOf<ZapFrm>},
        {"Fly", &PetFrm::Fly, &frmSplash::Dodge, gameOf<FlyFrm>},
        {"Memory", &PetFrm::Memory, &frmSplash::Memory, gameOf<HuntFrm>},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.name);
        GrownPet f;
        ASSERT_TRUE(f.loaded);
        frmSplash& card = f.program->splash();
        f.random.fallback = 0.5;  // whatever the game's own set-up draws
        f.modal.push([&](Form&) {
            EXPECT_EQ(card.Pic.picture(), c.title(card).picture());
            card.Timer1_Timer();
        });
        f.modal.push([](Form& game) { game.hide(); });
        f.modal.shown.clear();  // the loading window
        (f.pet().*c.launch)();
        ASSERT_EQ(f.modal.shown.size(), 2u);
        EXPECT_EQ(f.modal.shown[0], &card);
        EXPECT_EQ(f.modal.shown[1], &f.program->game(c.game()));
    }
}

enum class Outcome { Completed, Closed };

// The expected meter is the old one plus the reward, held at 2500, less one needs tick. Fed near
// the cap: 2300 + 500 = 2800, held at 2500, less 30 is 2470, so the cap comes before the tick. A
// Dodge score of 250 pays 1000 and one of 99 pays nothing.
struct RewardCase {
    const char* name;
    Button click;
    bool fromZero;
    int n;
    Outcome outcome;
    const char* dodgeScore;  // the score a Dodge game leaves, or nullptr
    int meterBefore;
    int meterAfter;  // after the reward, the cap and one needs tick
};

TEST(CareAction, RewardsFollowTheCompletionFlagTheDodgeScoreAndTheCap) {
    // Other meters at 2000: the needs tick then takes 30 from food, 10 from joy and health.
    const RewardCase cases[] = {
        {"fed", &PetFrm::Food_Click, false, 2, Outcome::Completed, nullptr, 1000, 1470},
        {"feeding given up", &PetFrm::Food_Click, false, 2, Outcome::Closed, nullptr, 1000, 970},
        {"fed near the cap", &PetFrm::Food_Click, false, 2, Outcome::Completed, nullptr, 2300, 2470},
        {"fed when full", &PetFrm::Food_Click, false, 1, Outcome::Completed, nullptr, 2500, 2470},
        {"memory", &PetFrm::Happy_Click, true, 1, Outcome::Completed, nullptr, 1000, 1490},
        {"dodge 99 ticks", &PetFrm::Happy_Click, true, 0, Outcome::Completed, "99", 1000, 990},
        {"dodge 250 ticks", &PetFrm::Happy_Click, true, 0, Outcome::Completed, "250", 1000, 1990},
        {"dodge 250 ticks closed", &PetFrm::Health_Click, false, 4, Outcome::Closed, "250", 1000, 990},
        {"maze", &PetFrm::Health_Click, false, 3, Outcome::Completed, nullptr, 1000, 1490},
        {"maze given up", &PetFrm::Health_Click, false, 3, Outcome::Closed, nullptr, 1000, 990},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        GrownPet f;
        ASSERT_TRUE(f.loaded);
        PetFrm& p = f.pet();
        Shape& meter = c.click == &PetFrm::Food_Click    ? p.Hungry
                       : c.click == &PetFrm::Happy_Click ? p.Joy
                                                         : p.Healthy;
        meter.setHeight(c.meterBefore);
        f.random.fallback = 0.5;  // whatever the game's own set-up draws
        playFromButton<GameForm>(f, c.click, {GrownPet::drawFor(c.n, c.fromZero)}, [&](GameForm& game) {
            if (c.dodgeScore) f.program->game<FlyFrm>().Timer1.setTag(QString::fromLatin1(c.dodgeScore));
            if (c.outcome == Outcome::Closed)
                game.Clos_Click();
            else
                game.hide();
        });
        EXPECT_EQ(meter.height(), c.meterAfter);
        EXPECT_EQ(p.Tired.height(), 1980);  // the needs tick ran once after the game
        EXPECT_EQ(p.Clos.tag(), QString::fromLatin1(c.outcome == Outcome::Closed ? "0" : "1"));
    }
}

// At age 2 each meter ends at exactly 1500, from either side: food would be 1200 + 500 = 1700, joy
// comes down from 2400, and rest and health come up from 300 and 900.
TEST(CareAction, YoungPetIsHeldAtFifteenHundredAfterTheReward) {
    GrownPet f;
    ASSERT_TRUE(f.loaded);
    f.pet().Age.setCaption(QStringLiteral("2"));
    f.setMeters(1200, 300, 2400, 900);
    playFromButton<Form>(f, &PetFrm::Food_Click, {GrownPet::drawFor(1, false)},
                         [](Form& game) { game.hide(); });
    EXPECT_EQ(f.meters(), (std::array<int, 4>{1500, 1500, 1500, 1500}));
}

// Age and neglect are text because the pet keeps them in a caption and a tag. The meters go in the
// order food, rest, joy, health.
struct DeathInGame {
    const char* name;
    const char* age;
    const char* neglect;
    std::array<int, 4> meters;
};

TEST(CareAction, PetThatDiesDuringAGameStaysStill) {
    const DeathInGame cases[] = {
        // Neglected for four life ticks: the next one kills it. Unlike old age, the needs tick
        // after the game does not stop the timers again by itself.
        {"neglect", "10", "4", {150, 150, 150, 150}},
        // The needs tick after the game finds it dead of old age with its rest over the cap.
        {"old age, rested past the cap", "99", "0", {150, 2600, 2000, 2000}},
    };
    for (const DeathInGame& c : cases) {
        SCOPED_TRACE(c.name);
        GrownPet f;
        ASSERT_TRUE(f.loaded);
        PetFrm& p = f.pet();
        // The old-age row rests on this limit: 99 plus the one life tick in the game reaches 100.
        // The neglected pet is only 10, so its death has no second cause.
        ASSERT_EQ(p.maxAge(), 100);
        p.Age.setCaption(QString::fromLatin1(c.age));
        f.setMeters(c.meters[0], c.meters[1], c.meters[2], c.meters[3]);
        p.Clock.setTag(QString::fromLatin1(c.neglect));
        playFromButton<Form>(f, &PetFrm::Food_Click, {GrownPet::drawFor(2, false)}, [&](Form& game) {
            p.Timer1_Timer();  // the life clock runs on during the game
            ASSERT_EQ(p.Pet.picture(), p.Dead.picture());
            game.hide();
        });
        EXPECT_EQ(p.Pet.picture(), p.Dead.picture());
        // A living pet gets all four timers back when a game ends. A dead one must get neither
        // those nor its care buttons.
        EXPECT_EQ(f.timers(), (std::array<bool, 4>{false, false, false, false}));
        EXPECT_FALSE(p.Food.enabled() || p.Sleep.enabled() || p.Happy.enabled() || p.Health.enabled());
        EXPECT_EQ(p.Hungry.height(), 150 + 500 - 30);  // the finished game is still paid
    }
}

// This test lets real time pass, because it checks how much of an interval is left, and calling a
// handler by hand would not show that.
TEST(CareAction, GameEndedMidMinuteLeavesThePetsMinuteRunning) {
    GrownPet f;
    ASSERT_TRUE(f.loaded);
    PetFrm& p = f.pet();
    f.random.fallback = 0.5;  // whatever the game's own set-up draws
    // A short minute keeps the test short; the game ends halfway into it.
    constexpr int kMinute = 2000;
    p.Timer1.setInterval(kMinute);
    QElapsedTimer sinceMinuteStarted;
    sinceMinuteStarted.start();
    // Memory: the needs tick runs on as well.
    playFromButton<Form>(f, &PetFrm::Happy_Click, {GrownPet::drawFor(1, true)}, [&](Form& game) {
        // A nested event loop keeps the pet's real timers counting and firing for 1000 ms while
        // the game is up.
        QEventLoop playing;
        QTimer::singleShot(kMinute / 2, &playing, &QEventLoop::quit);
        playing.exec();
        game.hide();
    });
    ASSERT_EQ(p.Age.caption(), QStringLiteral("10"));
    EXPECT_EQ(f.timers(), (std::array<bool, 4>{true, true, true, true}));
    // Neither the life tick nor the needs tick starts its count again.
    EXPECT_LE(p.Timer1.remainingTime(), kMinute / 2 + 5);
    // With an interval of 5000 ms, at most 4005 may be left after 1000 ms of play, while a count
    // begun again would show nearly 5000. Timer1's bound is 1005 in the same way, against nearly
    // 2000.
    EXPECT_LE(p.Timer2.remainingTime(), 5000 - kMinute / 2 + 5);
    // The animation and the sounds play no part in what follows.
    p.Timer3.setEnabled(false);
    p.Timer4.setEnabled(false);

    // The pet turns one minute older when its minute is over, not a minute after the game.
    QEventLoop waiting;
    // If the tick does not come, this stays at -1 and fails the lower bound below.
    qint64 tickedAt = -1;
    // The real handler is copied before it is replaced, so that the wrapper can note the time and
    // still let the pet age.
    const std::function<void()> lifeTick = p.Timer1.onTimer;
    p.Timer1.onTimer = [&] {
        tickedAt = sinceMinuteStarted.elapsed();
        lifeTick();
        waiting.quit();
    };
    // Gives up after 8000 ms, so a missing tick fails the test instead of hanging it.
    QTimer::singleShot(4 * kMinute, &waiting, &QEventLoop::quit);
    waiting.exec();
    EXPECT_EQ(p.Age.caption(), QStringLiteral("11"));
    // A minute that ran on ends near 2000 ms. One begun again at the end of the game would need
    // 1000 + 2000 = 3000, the first value the upper bound refuses.
    EXPECT_GE(tickedAt, kMinute - 5);
    EXPECT_LT(tickedAt, kMinute + kMinute / 2);  // a minute restarted by the game ends here
}

// The last field says whether the action alone must finish the card.
struct CardEnding {
    const char* name;
    std::function<void(frmSplash&)> act;
    bool ends;
};

TEST(TitleCard, EndsOnItsTickAKeyOrAClickOnThePicture) {
    const CardEnding endings[] = {
        {"tick", [](frmSplash& c) { c.Timer1_Timer(); }, true},
        {"space key", [](frmSplash& c) { pressKey(c.widget(), Qt::Key_Space); }, true},
        {"letter key", [](frmSplash& c) { pressKey(c.widget(), Qt::Key_Q); }, true},
        {"click on the picture",
         [](frmSplash& c) { pressAndRelease(c.Pic.widget(), QPoint(5, 5), QPoint(5, 5)); }, true},
        {"click beside the picture",
         [](frmSplash& c) {
             const QPoint beside(c.widget()->width() - 3, c.widget()->height() - 3);
             ASSERT_FALSE(c.Pic.widget()->geometry().contains(beside));
             pressAndRelease(c.widget(), beside, beside);
         },
         false},
    };
    for (const CardEnding& e : endings) {
        SCOPED_TRACE(e.name);
        GrownPet f;
        ASSERT_TRUE(f.loaded);
        f.random.push({GrownPet::drawFor(2, false)});
        bool endedAtOnce = false;
        f.modal.push([&](Form& form) {
            auto& card = static_cast<frmSplash&>(form);
            e.act(card);
            endedAtOnce = !card.visible() && !card.Timer1.enabled();
            if (card.visible()) {
                EXPECT_TRUE(card.Timer1.enabled());
                card.Timer1_Timer();
            }
        });
        f.modal.push([](Form& game) { game.hide(); });
        f.pet().Food_Click();
        EXPECT_EQ(endedAtOnce, e.ends);
        EXPECT_FALSE(f.program->splash().Timer1.enabled());
    }
}

TEST(TitleCard, KeepsTheTitlesInARowBelowWhatTheCardShows) {
    Fixture f;
    frmSplash& card = f.program->splash();
    const std::pair<std::function<Image&(frmSplash&)>, int> holders[] = {
        {&frmSplash::Centipet, 75},   {&frmSplash::Dodge, 450},   {&frmSplash::Gobbles, 900},
        {&frmSplash::Labrynth, 1350}, {&frmSplash::Memory, 1800}, {&frmSplash::Pacpet, 2250},
        {&frmSplash::Whack, 2700},
    };
    for (const auto& [holder, left] : holders) {
        SCOPED_TRACE(left);
        const Image& h = holder(card);
        EXPECT_EQ(std::make_tuple(h.left(), h.top(), h.width(), h.height()),
                  std::make_tuple(left, 3450, 315, 315));
        EXPECT_FALSE(h.picture().isNull());
    }
}

TEST(GameFrame, LayoutCloseButtonAndRefusalToClose) {
    // Each game's window size and close button's place, its own test checks.
    ASSERT_GE(games().size(), 7u);
    // Before any character is loaded.
    Fixture f;
    for (const Game* game : games()) {
        SCOPED_TRACE(game->title);
        GameForm& g = f.program->game(*game);
        EXPECT_EQ(std::make_pair(g.Clos.width(), g.Clos.height()), std::make_pair(360, 360));
        EXPECT_EQ(g.backColor(), QColor(Qt::white));
        ASSERT_FALSE(g.XUp.picture().isNull());
        ASSERT_FALSE(g.XDown.picture().isNull());
        EXPECT_NE(g.XUp.picture(), g.XDown.picture());
        EXPECT_EQ(g.Clos.picture(), g.XUp.picture());

        f.pet().Clos.setTag(QStringLiteral("1"));
        g.show();
        EXPECT_FALSE(g.widget()->close());
        EXPECT_TRUE(g.visible());

        // Pressed on the button, released off it: the face comes back and nothing closes.
        QWidget* clos = g.Clos.widget();
        pressAndRelease(clos, {12, 12}, {-20, 40});
        EXPECT_EQ(g.Clos.picture(), g.XUp.picture());
        EXPECT_TRUE(g.visible());
        EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("1"));

        sendMouse(clos, QEvent::MouseButtonPress, {12, 12});
        EXPECT_EQ(g.Clos.picture(), g.XDown.picture());
        sendMouse(clos, QEvent::MouseButtonRelease, {12, 12});
        EXPECT_EQ(g.Clos.picture(), g.XUp.picture());
        EXPECT_FALSE(g.visible());
        EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("0"));
    }
}

TEST(GameFrame, CentipetCloseButtonPutsShotsBackOnlyWhenTheyAreInFlight) {
    struct Case {
        int bullet, bulletAfter, mbullet, mbulletAfter;
    };
    const Case cases[] = {{-301, 6000, -500, -500}, {-300, -300, -499, -249}, {4500, 4500, 200, 450}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bullet << " " << c.mbullet);
        Fixture f;
        ZapFrm& z = f.program->game<ZapFrm>();
        z.Bullet.setTop(c.bullet);
        z.MBullet.setTop(c.mbullet);
        z.Monster(1).setVisible(false);
        z.Timer2.setEnabled(true);
        z.Clos_Click();
        EXPECT_EQ(z.Bullet.top(), c.bulletAfter);
        EXPECT_EQ(z.MBullet.top(), c.mbulletAfter);
        EXPECT_TRUE(z.Monster(1).visible());
        EXPECT_FALSE(z.Timer2.enabled());
    }
}

}  // namespace
}  // namespace nb::test
