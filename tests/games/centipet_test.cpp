// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameChecks.h"
#include "GrownPet.h"
#include "games/centipet/ZapFrm.h"
#include "support/PlayFromButton.h"

namespace nb::test {
namespace {

// Plays the Centipet window without waiting for real time: tests set positions, tags and pictures,
// push random draws, then call the window's handlers or timer callbacks directly and compare the
// result. ZapGame supplies the loaded character and, through quiet(), a neutral field, so that a
// tick test can change one thing and attribute the outcome to it. One Timer1 tick moves the shots,
// settles hits and then paces the monsters, which is why expected positions depend on that order.
// The last two tests start from the happiness button instead, so set-up, ending and reward run
// together.
TEST(Centipet, DrawnByItsCareButtonsBehindItsTitleCard) {
    const DrawCase cases[] = {
        {"Happy 179", &PetFrm::Happy_Click, true, 179, &frmSplash::Centipet, 240, 133, 3600, 1995, true},
        {"Health 179", &PetFrm::Health_Click, false, 179, &frmSplash::Centipet, 240, 133, 3600, 1995, true},
    };
    for (const DrawCase& c : cases) expectDrawnBehindItsTitleCard<ZapFrm>(c);
}

TEST(Centipet, WindowSizeAndClosePlace) {
    expectFramePlace<ZapFrm>({3405, 5115, 3040, 0});
}

// A Centipet game on a loaded character, driven through its handlers. `quiet()` lays out a
// field where nothing touches anything and no monster is near a wall.
struct ZapGame : GrownPet {
    // The GrownPet base is built first, so program already exists when g is bound to its ZapFrm.
    // The window belongs to program; the fixture just refers to it.
    ZapGame() : g(program->game<ZapFrm>()) {}
    void quiet() {
        // Left and top per monster. A shot hits from 149 left of a monster's corner to 539 right
        // of it, so the columns at 200 and 1500 leave the pet's shot at 1000 untouched.
        const int at[3][2] = {{200, 0}, {1500, 390}, {2600, 780}};
        // The tag is the monster's heading, and the tick reads it to choose the direction of the
        // step.
        const char* dir[3] = {"Right", "Left", "Right"};
        for (int i = 0; i <= 2; ++i) {
            g.Monster(i).move(at[i][0], at[i][1]);
            g.Monster(i).setTag(QString::fromLatin1(dir[i]));
            g.Monster(i).setVisible(true);
            // Retrieve(0) to Retrieve(2) hold the monsters' own faces and Retrieve(3) the pet's;
            // an explosion ends by copying them back.
            g.Monster(i).setPicture(g.Retrieve(i).picture());
        }
        // Speeds of Monster(0), Monster(1) and Monster(2) per tick. At 100 one tick brings them to
        // 300, 1400 and 2700, positions that many tests below expect.
        g.One = g.Two = g.Three = 100;
        g.Pet.setLeft(1650);
        g.Pet.setPicture(g.Retrieve(3).picture());
        g.Bullet.move(1000, 6000);  // between the monsters' columns
        // A top of -500 is the monster shot's parked position: the tick leaves it there, while a
        // shot at -499 already falls.
        g.MBullet.move(100, -500);
    }
    // There is no separate flag for an explosion: the picture shown is the state, so tests start
    // one by setting Boom and detect one by comparing with it.
    bool exploding(int i) { return g.Monster(i).picture() == g.Boom.picture(); }
    QString zap() { return pet().SoundZap.caption(); }
    QString yay() { return pet().SoundYay.caption(); }
    QString no() { return pet().SoundNo.caption(); }
    ZapFrm& g;
};

TEST(Centipet, SetUpRemembersThePicturesAndTimesTheFirstMonsterShot) {
    // The interval is 5000 times the draw plus 10, rounded: 0.12345 gives 627.25 and so 627, while
    // 0.9999 gives 5009.5 and so 5010, which truncation would miss.
    const std::pair<double, int> cases[] = {{0.0, 10}, {0.12345, 627}, {0.5, 2510}, {0.9999, 5010}};
    for (const auto& [r, interval] : cases) {
        SCOPED_TRACE(r);
        ZapGame f;
        ASSERT_TRUE(f.loaded);
        // Borrowed pictures make the check meaningful: Retrieve must take over what is on show
        // when SetUp runs, not keep the faces it held before.
        f.g.Pet.setPicture(f.g.Bullet.picture());  // whatever the pet shows now is its own face
        f.g.Monster(2).setPicture(f.g.MBullet.picture());
        f.random.push({r});
        // Counted just before SetUp, so reseeding done while the character was loaded does not
        // matter.
        const int reseeds = f.random.reseeds;
        f.g.SetUp();
        EXPECT_EQ(f.random.reseeds, reseeds + 1);
        EXPECT_TRUE(f.g.Timer1.enabled());
        EXPECT_TRUE(f.g.Timer2.enabled());
        EXPECT_EQ(f.g.Timer2.interval(), interval);
        EXPECT_EQ(f.g.Retrieve(3).picture(), f.g.Bullet.picture());
        EXPECT_EQ(f.g.Retrieve(2).picture(), f.g.MBullet.picture());
        EXPECT_EQ(f.g.Retrieve(0).picture(), f.g.Monster(0).picture());
        EXPECT_FALSE(f.g.Timer3.enabled());
    }
}

TEST(Centipet, TheMouseSteersThePetOnlyStrictlyBetween500And3000) {
    // The pet's left edge is the mouse's x less 300, so 501 gives 201. At 500 and 3000 themselves
    // the pet stays at its starting 1650.
    const std::pair<int, int> cases[] = {{501, 201},   {1800, 1500}, {2999, 2699}, {500, 1650},
                                         {3000, 1650}, {0, 1650},    {3400, 1650}};
    for (const auto& [x, left] : cases) {
        ZapGame f;
        ASSERT_TRUE(f.loaded);
        // The y of 4600 differs from the pet's top of 4500, so a handler that followed the mouse
        // vertically would fail the check below.
        f.g.Form_MouseMove(0, x, 4600);
        EXPECT_EQ(f.g.Pet.left(), left) << x;
        EXPECT_EQ(f.g.Pet.top(), 4500) << x;
    }
}

TEST(Centipet, ThePetAndTheMonstersLetTheMouseThroughToTheWindow) {
    ZapGame f;
    ASSERT_TRUE(f.loaded);
    f.quiet();
    f.g.Bullet.move(1000, 2000);
    f.g.show();
    QWidget* w = f.g.widget();
    // Probes 100 units inside a corner, converted to pixels. childAt skips children that are
    // transparent to the mouse, so nullptr means the window itself receives the event.
    auto at = [&](int left, int top) { return w->childAt(QPoint(px(left + 100), px(top + 100))); };
    EXPECT_EQ(at(f.g.Pet.left(), f.g.Pet.top()), nullptr);
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(at(f.g.Monster(i).left(), f.g.Monster(i).top()), nullptr) << i;
    EXPECT_EQ(at(1000, 2000), f.g.Bullet.widget());  // a click on a shot is not a click on the window
    f.g.hide();
}

TEST(Centipet, AClickFiresOnlyAParkedShotFromAPetThatIsNotExploding) {
    struct Case {
        int bulletTop;
        bool petExploding;
        bool fires;
    };
    // Parked means a top above 5000: 5001 may fire and 5000 may not. A refused click must leave
    // the shot where it was and make no sound.
    const Case cases[] = {
        {6000, false, true},  {5001, false, true}, {5000, false, false},
        {2000, false, false}, {6000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bulletTop << (c.petExploding ? " exploding" : ""));
        ZapGame f;
        ASSERT_TRUE(f.loaded);
        f.quiet();
        // The pet stands away from the shot's column, so a shot that fires visibly jumps to the
        // pet's left plus 200, here 1100, and one that does not stays at 2000.
        f.g.Pet.setLeft(900);
        f.g.Bullet.move(2000, c.bulletTop);
        if (c.petExploding) f.g.Pet.setPicture(f.g.PetBoom.picture());
        f.g.Form_Click();
        EXPECT_EQ(f.g.Bullet.left(), c.fires ? 1100 : 2000);
        EXPECT_EQ(f.g.Bullet.top(), c.fires ? 4500 : c.bulletTop);
        EXPECT_EQ(f.sound.played, c.fires ? QStringList{f.zap()} : QStringList{});
    }
}

TEST(Centipet, PetsShotRisesAndParksPastTheTop) {
    // A shot rises 300 a tick. From 0 it still reaches -300, but from -1 it would pass that and is
    // parked at 6000 instead; a shot already at 6000 does not rise.
    const std::pair<int, int> cases[] = {{4500, 4200}, {0, -300}, {-1, 6000}, {5999, 5699}, {6000, 6000}};
    for (const auto& [before, after] : cases) {
        ZapGame f;
        ASSERT_TRUE(f.loaded);
        f.quiet();
        f.g.Bullet.setTop(before);
        const int reseeds = f.random.reseeds;
        // Goes through the timer's callback rather than the handler, so a timer left unconnected
        // fails here too.
        f.g.Timer1.onTimer();
        EXPECT_EQ(f.g.Bullet.top(), after) << before;
        EXPECT_EQ(f.random.reseeds, reseeds + 1) << "every tick reseeds before the bounces";
        EXPECT_TRUE(f.sound.played.isEmpty());
    }
}

TEST(Centipet, AShotInsideAMonstersBoxBlowsItUpAndStopsIt) {
    struct Case {
        int dLeft, dTop;  // the shot's corner from Monster(1)'s, after its rise
        bool hit;
    };
    // Both axes are strict: the corner offset must lie above -150 and below 540. Each edge is
    // tried with the value just inside and the one just outside.
    const Case cases[] = {
        {-150, 0, false}, {-149, 0, true}, {539, 0, true}, {540, 0, false},
        {0, -150, false}, {0, -149, true}, {0, 539, true}, {0, 540, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dLeft << "," << c.dTop);
        ZapGame f;
        ASSERT_TRUE(f.loaded);
        f.quiet();
        // The added 300 cancels the rise, which comes before the hit test: for dTop 0 the shot
        // starts at 690 and is compared at 390.
        f.g.Bullet.move(1500 + c.dLeft, 390 + c.dTop + 300);
        f.g.Timer1_Timer();
        EXPECT_EQ(f.exploding(1), c.hit);
        EXPECT_EQ(f.g.MonsterTimer(1).enabled(), c.hit);
        EXPECT_EQ(f.g.Bullet.top(), c.hit ? 6000 : 390 + c.dTop);
        // The hit is settled before the pacing step, so a monster struck in this tick already
        // stands still at 1500.
        EXPECT_EQ(f.g.Monster(1).left(), c.hit ? 1500 : 1400);  // an exploding monster stands still
        EXPECT_EQ(f.sound.played, c.hit ? QStringList{f.yay()} : QStringList{});
        EXPECT_TRUE(f.g.Monster(1).visible());
    }
}

TEST(Centipet, OneShotMeetsOnlyTheLowestVisibleMonsterInItsPath) {
    struct Case {
        bool firstVisible, firstExploding;
        int hit;  // index of the monster blown up
    };
    // A visible monster that is already exploding still absorbs the shot and has its timer
    // started. A hidden one lets the shot through to Monster(1).
    const Case cases[] = {{true, false, 0}, {true, true, 0}, {false, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstVisible << c.firstExploding);
        ZapGame f;
        ASSERT_TRUE(f.loaded);
        f.quiet();
        f.g.Monster(0).move(1500, 500);  // overlapping Monster(1) at 1500,390
        f.g.Monster(0).setVisible(c.firstVisible);
        if (c.firstExploding) f.g.Monster(0).setPicture(f.g.Boom.picture());
        // After the rise the shot is at 1550,450, inside both boxes, so the outcome depends on
        // which monster takes it and not on aim.
        f.g.Bullet.move(1550, 750);
        f.g.Timer1_Timer();
        EXPECT_TRUE(f.exploding(c.hit));
        EXPECT_FALSE(f.exploding(1 - c.hit));
        EXPECT_TRUE(f.g.MonsterTimer(c.hit).enabled());
        EXPECT_FALSE(f.g.MonsterTimer(1 - c.hit).enabled());
        EXPECT_EQ(f.g.Bullet.top(), 6000);
        EXPECT_EQ(f.sound.played, QStringList{f.yay()});
    }
}

TEST(Centipet, MonsterShotFallsAndIsRearmedPastTheBottom) {
    struct Case {
        int before, after;
        double r;  // negative: not rearmed, no draw
        int interval;
    };
    // The shot falls 250 a tick and may reach 6000; from 5751 it would reach 6001, so it is parked
    // and Timer2 set. The delay is 2000 times the draw plus 1, rounded: 0.9999 gives 2000.8 and so
    // 2001. The 1 keeps a draw of 0 from giving a zero interval.
    const Case cases[] = {
        {-500, -500, -1, 0},  {-499, -249, -1, 0},     {5750, 6000, -1, 0},
        {5751, -500, 0.0, 1}, {5900, -500, 0.5, 1001}, {5900, -500, 0.9999, 2001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        ZapGame f;
        ASSERT_TRUE(f.loaded);
        f.quiet();
        f.g.MBullet.setTop(c.before);
        if (c.r >= 0) f.random.push({c.r});
        f.g.Timer1_Timer();
        EXPECT_EQ(f.g.MBullet.top(), c.after);
        EXPECT_EQ(f.g.Timer2.enabled(), c.r >= 0);
        if (c.r >= 0) {
            EXPECT_EQ(f.g.Timer2.interval(), c.interval);
        }
        // An empty queue shows that rearming consumed the pushed draw.
        EXPECT_TRUE(f.random.queue.empty());
        EXPECT_TRUE(f.sound.played.isEmpty());
    }
}

TEST(Centipet, MonsterShotInsideThePetsBoxHitsIt) {
    struct Case {
        int left, top;  // the shot's corner after its fall; the pet stands at 1650,4500
        bool hit;
    };
    // Offsets from the pet's corner must lie strictly between -240 and 855 across and between -240
    // and 615 down. So 1411,4261 and 2504,5114 are the extreme hitting corners, and one unit
    // further on either axis misses.
    const Case cases[] = {
        {1411, 4261, true},  {1410, 4600, false}, {2504, 5114, true},
        {2505, 4600, false}, {1850, 4260, false}, {1850, 5115, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top);
        ZapGame f;
        ASSERT_TRUE(f.loaded);
        f.quiet();
        // Starting 250 higher cancels the fall, which comes before the hit test.
        f.g.MBullet.move(c.left, c.top - 250);
        if (c.hit) f.random.push({0.25});
        f.g.Timer1_Timer();
        EXPECT_EQ(f.g.Pet.picture() == f.g.PetBoom.picture(), c.hit);
        EXPECT_EQ(f.g.Timer3.enabled(), c.hit);
        EXPECT_EQ(f.g.MBullet.top(), c.hit ? -500 : c.top);
        EXPECT_EQ(f.g.Timer2.enabled(), c.hit);
        if (c.hit) {
            // A hit rearms the monsters' shot by the same rule as a miss: 2000 times 0.25 plus 1.
            EXPECT_EQ(f.g.Timer2.interval(), 501);
        }
        EXPECT_EQ(f.sound.played, c.hit ? QStringList{f.no()} : QStringList{});
    }
}

TEST(Centipet, BeingHitBringsEveryMonsterBackWhereItHasGotTo) {
    ZapGame f;
    ASSERT_TRUE(f.loaded);
    f.quiet();
    f.g.Monster(0).setVisible(false);  // destroyed, still pacing
    f.g.Monster(2).setVisible(false);
    f.g.Monster(1).setPicture(f.g.Boom.picture());  // exploding: saved
    f.g.MonsterTimer(1).setEnabled(true);
    // Falls to 4550, inside the pet's box, so this one tick both hits the pet and restores the
    // monsters.
    f.g.MBullet.move(1700, 4300);
    f.random.push({0.0});
    f.g.Timer1_Timer();
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(f.g.Monster(i).visible()) << i;
        EXPECT_EQ(f.g.Monster(i).picture(), f.g.Retrieve(i).picture()) << i;
    }
    // Restored before the pacing step, so the saved monster moves on at once.
    EXPECT_EQ(f.g.Monster(0).left(), 300);
    EXPECT_EQ(f.g.Monster(1).left(), 1400);
    EXPECT_EQ(f.g.Monster(2).left(), 2700);
    // Its explosion timer runs out harmlessly.
    f.g.MonsterTimer_Timer(1);
    // The handler hides a monster that still shows Boom. This one has its own face back, so the
    // late timer merely switches itself off.
    EXPECT_TRUE(f.g.Monster(1).visible());
    EXPECT_FALSE(f.g.MonsterTimer(1).enabled());
}

TEST(Centipet, ASecondHitDuringTheExplosionKeepsThePetsOwnFace) {
    ZapGame f;
    ASSERT_TRUE(f.loaded);
    f.quiet();
    // Kept from before the first hit. If a hit stored whatever the pet was showing, the second
    // would store the explosion and Timer3 could not bring the face back.
    const Picture face = f.g.Pet.picture();
    f.random.fallback = 0.5;
    for (int hit = 0; hit < 2; ++hit) {
        f.g.MBullet.move(1700, 4300);
        f.g.Timer1_Timer();
        EXPECT_EQ(f.g.Pet.picture(), f.g.PetBoom.picture());
        EXPECT_EQ(f.g.Retrieve(3).picture(), face);
    }
    f.g.Form_Click();
    EXPECT_EQ(f.g.Bullet.top(), 6000) << "an exploding pet cannot fire";
    f.g.Timer3_Timer();
    EXPECT_EQ(f.g.Pet.picture(), face);
    EXPECT_FALSE(f.g.Timer3.enabled());
    f.g.Form_Click();
    EXPECT_EQ(f.g.Bullet.top(), 4500);
    // Two hits and one shot: the click refused during the explosion adds no sound.
    EXPECT_EQ(f.sound.played, (QStringList{f.no(), f.no(), f.zap()}));
}

TEST(Centipet, MonstersPaceAtTheirSpeedsAndTurnAtTheWallsWithANewSpeed) {
    struct Case {
        int i;
        const char* dir;
        int left;
        double speed;
        bool exploding;
        double r;  // negative: no turn, no draw
        int leftAfter;
        const char* dirAfter;
        double speedAfter;
    };
    // The turn is judged on the position after the step, and a turn takes one draw for the new
    // speed. Positions are rounded but the speed keeps its fraction: 1000 plus 62.6 becomes 1063,
    // 1000 less 62.6 becomes 937. The new speed is not one rule for both walls: a straight line
    // through Monster(0)'s right-wall cases, 50 at 0.0 and 175 at 0.5, gives 100 at 0.2, where the
    // left wall expects 140.
    const Case cases[] = {
        {0, "Right", 1000, 300, false, -1, 1300, "Right", 300},
        {0, "Right", 2600, 300, false, 0.5, 2900, "Left", 175},
        {0, "Left", 320, 300, false, 0.2, 20, "Right", 140},
        {0, "Left", 400, 300, false, -1, 100, "Left", 300},
        {1, "Right", 2800, 150.4, false, 0.4, 2950, "Left", 150},
        {1, "Right", 2700, 199, false, -1, 2899, "Right", 199},
        {1, "Left", 100, 50, false, 0.5, 50, "Right", 150},
        {2, "Right", 2950, 100, false, 0.6, 3050, "Left", 80},
        {2, "Right", 2899, 100, false, -1, 2999, "Right", 100},
        {2, "Left", 100, 50, false, 0.0, 50, "Right", 50},
        {2, "Right", 1000, 62.6, false, -1, 1063, "Right", 62.6},
        {2, "Left", 1000, 62.6, false, -1, 937, "Left", 62.6},
        {0, "Right", 2850, 300, true, 0.0, 2850, "Left", 50},  // exploding: stands, still turns
        {2, "Left", 40, 100, true, 0.5, 40, "Right", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Monster(" << c.i << ") " << c.dir << " at " << c.left);
        ZapGame f;
        ASSERT_TRUE(f.loaded);
        f.quiet();
        // Pointers to the three speed members, so a case's index picks the one to set and later to
        // read back.
        double* speeds[3] = {&f.g.One, &f.g.Two, &f.g.Three};
        Image& m = f.g.Monster(c.i);
        m.setLeft(c.left);
        m.setTag(QString::fromLatin1(c.dir));
        *speeds[c.i] = c.speed;
        if (c.exploding) m.setPicture(f.g.Boom.picture());
        if (c.r >= 0) f.random.push({c.r});
        f.g.Timer1_Timer();
        EXPECT_EQ(m.left(), c.leftAfter);
        EXPECT_EQ(m.tag(), QString::fromLatin1(c.dirAfter));
        EXPECT_DOUBLE_EQ(*speeds[c.i], c.speedAfter);
        EXPECT_TRUE(f.random.queue.empty());
    }
}

// This is why a monster brought back after the pet is hit reappears further along and not where it
// was shot.
TEST(Centipet, DestroyedMonstersGoOnPacingUnseen) {
    ZapGame f;
    ASSERT_TRUE(f.loaded);
    f.quiet();
    f.g.Monster(1).setVisible(false);
    f.g.Timer1_Timer();
    EXPECT_EQ(f.g.Monster(1).left(), 1400);
    EXPECT_FALSE(f.g.Monster(1).visible());
}

TEST(Centipet, MonsterShotDropsFromTheTopAboveThePetWhateverItWasDoing) {
    // One case starts from the parked position and one in mid-flight: Timer2 pulls even a falling
    // shot back to the top, at the pet's left plus 200.
    for (int before : {-500, 3000}) {
        ZapGame f;
        ASSERT_TRUE(f.loaded);
        f.quiet();
        f.g.Pet.setLeft(1000);
        f.g.MBullet.move(2500, before);
        f.g.Timer2.setEnabled(true);
        f.g.Timer2.onTimer();
        EXPECT_EQ(f.g.MBullet.left(), 1200) << before;
        EXPECT_EQ(f.g.MBullet.top(), 0) << before;
        // The timer switches itself off, so each drop needs a fresh arming by the tick or by
        // SetUp.
        EXPECT_FALSE(f.g.Timer2.enabled());
        EXPECT_EQ(f.sound.played, QStringList{f.zap()});
    }
}

TEST(Centipet, ExplosionsEndAfterTheirTimers) {
    ZapGame f;
    ASSERT_TRUE(f.loaded);
    f.quiet();
    for (int i : {0, 2}) {
        f.g.Monster(i).setPicture(f.g.Boom.picture());
        f.g.MonsterTimer(i).setEnabled(true);
    }
    f.g.Pet.setPicture(f.g.PetBoom.picture());
    f.g.Timer3.setEnabled(true);

    f.g.MonsterTimer(0).onTimer();  // destroys the one monster
    EXPECT_FALSE(f.g.Monster(0).visible());
    EXPECT_EQ(f.g.Monster(0).picture(), f.g.Retrieve(0).picture());
    EXPECT_FALSE(f.g.MonsterTimer(0).enabled());
    EXPECT_TRUE(f.g.MonsterTimer(2).enabled());
    EXPECT_TRUE(f.exploding(2));

    f.g.Timer3.onTimer();  // the pet's explosion ends any monster's still going
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(f.g.Monster(i).picture(), f.g.Retrieve(i).picture()) << i;
    // A monster caught exploding here ends up destroyed, whereas a hit on the pet saves one that
    // is exploding. Monster(1) was not exploding and stays visible.
    EXPECT_FALSE(f.g.Monster(2).visible());
    EXPECT_TRUE(f.g.Monster(1).visible());
    EXPECT_EQ(f.g.Pet.picture(), f.g.Retrieve(3).picture());
    EXPECT_FALSE(f.g.Timer3.enabled());
}

// Plays Centipet from the happiness button (its third game).
struct ZappedFromTheButton : ZapGame {
    void play(double firstShot, std::function<void(ZapFrm&)> game) {
        // The order of the draws matters: the first picks the game, counted from zero, and the
        // second is used by SetUp for the delay of the first monster shot.
        playFromButton(*this, &PetFrm::Happy_Click, {drawFor(2, true), firstShot}, std::move(game));
    }
};

TEST(Centipet, ShootingTheLastMonsterWinsAtTheNextTickAndIsRewarded) {
    ZappedFromTheButton f;
    ASSERT_TRUE(f.loaded);
    // Laid out before play because SetUp keeps the positions it finds, so the game opens on this
    // field.
    f.quiet();
    f.pet().Joy.setHeight(1000);
    int ticksAfterLast = 0;
    f.play(0.5, [&](ZapFrm& g) {
        EXPECT_TRUE(g.Timer1.enabled());
        EXPECT_EQ(g.Timer2.interval(), 2510);
        g.Monster(0).setVisible(false);
        g.Monster(1).setVisible(false);
        g.Monster(2).setLeft(1500);
        g.Monster(2).setTag(QStringLiteral("Left"));
        // The shot flies up at left 700 and reaches the monster's row (top 1200) in its 11th
        // tick, when the monster has come to 500.
        g.Form_MouseMove(0, 800, 4600);
        // The mouse at 800 put the pet at 500, so the shot leaves from 700.
        g.Form_Click();
        int ticks = 0;
        // The limit turns a miss into a failed count instead of an endless loop.
        while (!f.exploding(2) && ticks < 20) {
            g.Timer1_Timer();
            ++ticks;
        }
        EXPECT_EQ(ticks, 11);
        EXPECT_EQ(g.Bullet.top(), 6000);
        // Hides the last monster but does not end the game; the win is noticed by the next Timer1
        // tick, which the loop below counts.
        g.MonsterTimer_Timer(2);
        while (g.visible() && ticksAfterLast < 5) {
            g.Timer1_Timer();
            ++ticksAfterLast;
        }
    });
    ZapFrm& g = f.program->game<ZapFrm>();
    EXPECT_EQ(ticksAfterLast, 1);
    EXPECT_FALSE(g.visible());
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(g.Monster(i).visible()) << i;
        EXPECT_EQ(g.Monster(i).picture(), g.Retrieve(i).picture()) << i;
    }
    for (const Timer* t :
         {&g.Timer1, &g.Timer2, &g.Timer3, &g.MonsterTimer(0), &g.MonsterTimer(1), &g.MonsterTimer(2)})
        EXPECT_FALSE(t->enabled());
    EXPECT_EQ(g.MBullet.top(), 0);  // falls once more at the start of the next game
    // The shot, the hit and then the win, which plays the same sound as a hit.
    EXPECT_EQ(f.sound.played, (QStringList{f.zap(), f.yay(), f.yay()}));
    EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("1"));
    EXPECT_EQ(f.pet().Joy.height(), 1490);  // 500 for the win, less the needs tick's 10
}

TEST(Centipet, CloseButtonAbandonsAndEverythingCarriesOverToTheNextGame) {
    ZappedFromTheButton f;
    ASSERT_TRUE(f.loaded);
    f.quiet();
    f.pet().Joy.setHeight(1000);
    f.play(0.0, [&](ZapFrm& g) {
        // Builds a game interrupted at its busiest: one monster destroyed, one exploding, a shot
        // in the air and the pet exploding.
        g.Monster(0).setVisible(false);
        g.Monster(1).setPicture(g.Boom.picture());
        g.MonsterTimer(1).setEnabled(true);
        g.Bullet.setTop(2400);
        g.Pet.setPicture(g.PetBoom.picture());
        g.Timer3.setEnabled(true);
        // Calls the click callback attached to the button, so its connection is tested along with
        // the handler.
        g.Clos.on.click();
    });
    ZapFrm& g = f.program->game<ZapFrm>();
    EXPECT_FALSE(g.visible());
    EXPECT_EQ(f.pet().Clos.tag(), QStringLiteral("0"));
    // No reward for an abandoned game: 1000 less the 10 taken by the needs tick.
    EXPECT_EQ(f.pet().Joy.height(), 990);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(g.Monster(i).visible()) << i;
        EXPECT_EQ(g.Monster(i).picture(), g.Retrieve(i).picture()) << i;
    }
    EXPECT_EQ(g.Pet.picture(), g.Retrieve(3).picture());
    EXPECT_EQ(g.Bullet.top(), 2400);  // in flight: goes on in the next game
    // No Timer1 tick ran, and closing does not move the monsters back to any starting place.
    EXPECT_EQ(g.Monster(1).left(), 1500);
    for (const Timer* t : {&g.Timer1, &g.Timer2, &g.Timer3, &g.MonsterTimer(1)}) EXPECT_FALSE(t->enabled());
}

}  // namespace
}  // namespace nb::test
