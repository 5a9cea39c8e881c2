#pragma once
// The seven game windows with the controls that a character loading fills and that their
// games play with.
#include "GameForm.h"

namespace nb {

class FeedFrm : public GameForm {
public:
    explicit FeedFrm(Program& app);
    Timer Timer1;
    Image Food{this};
    Image Pet{this};
    Label Label1{this};
    Image N{nullptr, true}, S{nullptr, true}, E{nullptr, true}, W{nullptr, true};

    void Form_KeyDown(int keyCode) override;
    void Timer1_Timer();
    void Clos_Click() override;
    void SetUp();  // run by the launch procedure
};

class PacFrm : public GameForm {
public:
    explicit PacFrm(Program& app);
    Timer Timer1;
    Line Line1{this}, Line2{this}, Line3{this}, Line4{this};
    Image N{nullptr, true}, S{nullptr, true}, E{nullptr, true}, W{nullptr, true};
    Image Pet{this};
    ControlArray<Image> Food;

    void Clos_Click() override;
};

class WhackFrm : public GameForm {
public:
    explicit WhackFrm(Program& app);
    Timer Timer1;
    Shape Shape1{this, Shape::Oval}, Shape2{this, Shape::Oval}, Shape3{this, Shape::Oval};
    Shape Shape4{this, Shape::Oval}, Shape5{this, Shape::Oval}, Shape6{this, Shape::Oval};
    ControlArray<Image> Pop;
    Label Label1{this};
    Shape& Hole(int i);

    void Clos_Click() override;
};

class MazeFrm : public GameForm {
public:
    explicit MazeFrm(Program& app);
    Image N{nullptr, true}, S{nullptr, true}, E{nullptr, true}, W{nullptr, true};
    ControlArray<Line> H, V;
    Image Pet{this};

    void Clos_Click() override;
};

class ZapFrm : public GameForm {
public:
    explicit ZapFrm(Program& app);
    ControlArray<Image> Monster;
    Image Pet{this};
    Image Bullet{this}, MBullet{this};
    Image Boom, PetBoom;
    ControlArray<Image> Retrieve{0, 3};
    Timer Timer1, Timer2, Timer3;
    ControlArray<Timer> MonsterTimer{0, 2};
    double One = 300, Two = 200, Three = 100;

    void Clos_Click() override;
};

class FlyFrm : public GameForm {
public:
    explicit FlyFrm(Program& app);
    ControlArray<Image> Block;
    Image Dragon{this};
    Label Clicks{this};
    Timer Timer1;
    int First = 1, Second = 5, Third = 2, Fourth = 4, Fifth = 3;

    void Clos_Click() override;
};

class HuntFrm : public GameForm {
public:
    explicit HuntFrm(Program& app);
    ControlArray<Image> Food, Foo;
    Image Up, Down;
    Timer TmrDelay;

    void Clos_Click() override;
};

}  // namespace nb
