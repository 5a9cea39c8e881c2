// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Centipet: the pet follows the mouse along the bottom and shoots upwards at three pacing
// monsters, which drop a shot on it now and then. Hitting the pet only brings the destroyed
// monsters back; the game ends when all three are gone, or by the close button.
#include "ZapFrm.h"

#include <cmath>

#include "app/PetFrm.h"
#include "app/Program.h"
#include "games/Games.h"

namespace nb {

namespace {
constexpr int kShotParked = 6000;  // the pet's shot waits below the window
constexpr int kShotReady = 5000;   // any shot lower than this may be fired again
constexpr int kShotGone = -300;    // past the top edge
constexpr int kShotRise = 300;
constexpr int kDropParked = -500;  // the monsters' shot waits above the window
constexpr int kDropGone = 6000;
constexpr int kDropFall = 250;
constexpr int kPetTop = 4500;
constexpr int kShotFromPet = 200;               // both shots fly along the pet's middle
constexpr int kMoveFrom = 500, kMoveTo = 3000;  // the mouse steers only between these
constexpr int kMouseToPet = 300;
constexpr int kLeftWall = 50;

// Where each monster turns, and how far its new speed may range after turning.
struct Walls {
    int right;
    double spreadAfterLeft, spreadAfterRight;
};
constexpr Walls kWalls[3] = {{2800, 450, 250}, {2900, 200, 250}, {3000, 100, 50}};
constexpr double kSlowest = 50;

int nearestMs(double ms) {
    return static_cast<int>(std::lround(ms));
}
}  // namespace

ZapFrm::ZapFrm(Program& program)
    : GameForm(program, 3405, 5115), Monster(0, 2, [this](int) { return std::make_unique<Image>(this); }) {
    const int at[3][2] = {{0, 0}, {3000, 390}, {1500, 780}};
    const char* dir[3] = {"Right", "Left", "Right"};
    for (int i = 0; i <= 2; ++i) {
        Monster(i).setBounds(at[i][0], at[i][1], 390, 390);
        // Disabled, so the mouse over a monster or the pet still reaches the window.
        Monster(i).setEnabled(false);
        Monster(i).setTag(QString::fromLatin1(dir[i]));
        MonsterTimer(i).setInterval(1000);
        MonsterTimer(i).onTimer = [this, i] { MonsterTimer_Timer(i); };
    }
    Pet.setBounds(1650, kPetTop, 615, 615);
    Pet.setEnabled(false);
    Bullet.setBounds(1725, kShotParked, 240, 240);
    MBullet.setBounds(0, -495, 240, 240);
    Timer1.setInterval(25);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer3.setInterval(1000);
    Timer3.onTimer = [this] { Timer3_Timer(); };
    setUpClose(3040, 0);
}

void ZapFrm::Form_Load() {
    One = 300;
    Two = 200;
    Three = 100;
}

void ZapFrm::SetUp() {
    Timer1.setEnabled(true);
    Random& random = services().random;
    random.randomize();
    for (int i = 0; i <= 2; ++i) Retrieve(i).setPicture(Monster(i).picture());
    Retrieve(3).setPicture(Pet.picture());
    Timer2.setInterval(nearestMs(5000 * random.rnd() + 10));
    Timer2.setEnabled(true);
}

bool ZapFrm::exploding(int monster) const {
    return Monster(monster).picture() == Boom.picture();
}

double& ZapFrm::speedOf(int monster) {
    return monster == 0 ? One : monster == 1 ? Two : Three;
}

void ZapFrm::restoreMonsters() {
    for (int i = 0; i <= 2; ++i) {
        Monster(i).setVisible(true);
        Monster(i).setPicture(Retrieve(i).picture());
    }
}

void ZapFrm::armMonsterShot() {
    MBullet.setTop(kDropParked);
    Timer2.setInterval(nearestMs(2000 * services().random.rnd() + 1));
    Timer2.setEnabled(true);
}

void ZapFrm::Form_MouseMove(int, int x, int) {
    if (kMoveFrom < x && x < kMoveTo) Pet.setLeft(x - kMouseToPet);
}

void ZapFrm::Form_Click() {
    if (Bullet.top() <= kShotReady || Pet.picture() == PetBoom.picture()) return;
    PlaySound(app.petFrm().SoundZap.caption());
    Bullet.move(Pet.left() + kShotFromPet, kPetTop);
}

void ZapFrm::Timer1_Timer() {
    PetFrm& main = app.petFrm();
    if (!Monster(0).visible() && !Monster(1).visible() && !Monster(2).visible()) {
        PlaySound(main.SoundYay.caption());
        restoreMonsters();
        Pet.setPicture(Retrieve(3).picture());
        Timer1.setEnabled(false);
        Timer2.setEnabled(false);
        Timer3.setEnabled(false);
        for (int i = 0; i <= 2; ++i) MonsterTimer(i).setEnabled(false);
        // The next game opens with a shot falling from where this one's last started.
        MBullet.setTop(0);
        hide();
        return;
    }

    if (Bullet.top() < kShotParked) Bullet.setTop(Bullet.top() - kShotRise);
    if (Bullet.top() < kShotGone) Bullet.setTop(kShotParked);

    for (int i = 0; i <= 2; ++i) {
        Image& m = Monster(i);
        const int l = m.left(), t = m.top(), bl = Bullet.left(), bt = Bullet.top();
        if (m.visible() && l - 150 < bl && bl < l + 540 && t - 150 < bt && bt < t + 540) {
            PlaySound(main.SoundYay.caption());
            m.setPicture(Boom.picture());
            MonsterTimer(i).setEnabled(true);
            Bullet.setTop(kShotParked);
        }
    }

    if (MBullet.top() > kDropParked) MBullet.setTop(MBullet.top() + kDropFall);
    if (MBullet.top() > kDropGone) armMonsterShot();

    const int pl = Pet.left(), pt = Pet.top(), ml = MBullet.left(), mt = MBullet.top();
    if (pt - 240 < mt && mt < pt + 615 && pl - 240 < ml && ml < pl + 855) {
        restoreMonsters();
        PlaySound(main.SoundNo.caption());
        armMonsterShot();
        // A second hit during the explosion must not store the explosion as the pet's own face.
        if (Pet.picture() != PetBoom.picture()) Retrieve(3).setPicture(Pet.picture());
        Pet.setPicture(PetBoom.picture());
        Timer3.setEnabled(true);
    }

    for (int i = 0; i <= 2; ++i)
        if (headsRight(i) && !exploding(i))
            Monster(i).setLeft(static_cast<int>(std::lround(Monster(i).left() + speedOf(i))));
    for (int i = 0; i <= 2; ++i)
        if (headsLeft(i) && !exploding(i))
            Monster(i).setLeft(static_cast<int>(std::lround(Monster(i).left() - speedOf(i))));

    Random& random = services().random;
    random.randomize();
    for (int i = 0; i <= 2; ++i) {
        Image& m = Monster(i);
        if (m.left() <= kLeftWall) {
            m.setTag(QStringLiteral("Right"));
            speedOf(i) = kWalls[i].spreadAfterLeft * random.rnd() + kSlowest;
        }
        if (m.left() >= kWalls[i].right) {
            m.setTag(QStringLiteral("Left"));
            speedOf(i) = kWalls[i].spreadAfterRight * random.rnd() + kSlowest;
        }
    }
}

void ZapFrm::Timer2_Timer() {
    PlaySound(app.petFrm().SoundZap.caption());
    MBullet.move(Pet.left() + kShotFromPet, 0);
    Timer2.setEnabled(false);
}

void ZapFrm::Timer3_Timer() {
    for (int i = 0; i <= 2; ++i) {
        if (exploding(i)) Monster(i).setVisible(false);
        Monster(i).setPicture(Retrieve(i).picture());
    }
    Pet.setPicture(Retrieve(3).picture());
    Timer3.setEnabled(false);
}

void ZapFrm::MonsterTimer_Timer(int index) {
    if (exploding(index)) Monster(index).setVisible(false);
    Monster(index).setPicture(Retrieve(index).picture());
    MonsterTimer(index).setEnabled(false);
}

void ZapFrm::Clos_Click() {
    SetCompletion(false);
    restoreMonsters();
    if (Bullet.top() < kShotGone) Bullet.setTop(kShotParked);
    if (MBullet.top() > kDropParked) MBullet.setTop(MBullet.top() + kDropFall);
    Pet.setPicture(Retrieve(3).picture());
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    for (int i = 0; i <= 2; ++i) MonsterTimer(i).setEnabled(false);
    hide();
}

// What sets Centipet apart from the other games.
extern const Game centipetGame;
const Game centipetGame{
    .place = 6,
    .window = windowOf<ZapFrm>(),
    .title = "title_centipet",
    .titleLeft = 75,
    .cardWidth = 3600,
    .cardHeight = 1995,
    .stopsNeeds = false,
    .drawnBy = {{CareButton::Happy, 2}, {CareButton::Health, 2}},
    .pictures =
        {
            // Retrieve keeps the monsters and the pet a second time, to put them back after a blast.
            {"monster1", {into(&ZapFrm::Monster, 0), into(&ZapFrm::Retrieve, 0)}},
            {"monster2", {into(&ZapFrm::Monster, 1), into(&ZapFrm::Retrieve, 1)}},
            {"monster3", {into(&ZapFrm::Monster, 2), into(&ZapFrm::Retrieve, 2)}},
            {"centipet", {into(&ZapFrm::Pet), into(&ZapFrm::Retrieve, 3)}},
            {"boom", {into(&ZapFrm::Boom)}},
            {"petboom", {into(&ZapFrm::PetBoom)}, false},
            {"bullet", {into(&ZapFrm::Bullet)}, false},
            {"mbullet", {into(&ZapFrm::MBullet)}, false},
        },
};

}  // namespace nb
