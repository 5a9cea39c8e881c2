// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whack-A-Meal: hit the food that pops up from six holes.
#include "app/system/Numbers.h"
#include "games/GameForm.h"

namespace nb {

class WhackFrm : public GameForm {
public:
    explicit WhackFrm(Program& app);
    Timer Timer1;
    // Declared before the food so that the holes lie beneath it.
    Shape Shape1{this, Shape::Oval}, Shape2{this, Shape::Oval}, Shape3{this, Shape::Oval};
    Shape Shape4{this, Shape::Oval}, Shape5{this, Shape::Oval}, Shape6{this, Shape::Oval};
    ControlArray<Image> Pop;
    Label Label1{this};
    Shape& Hole(int i);
    // Label1's caption: the pieces hit in this game.
    int score() const { return ival(Label1.caption()); }
    void setScore(long long hits) { Label1.setCaption(str(hits)); }
    // Label1's tag: "True" while the piece up may still count, "False" once it has.
    bool pieceArmed() const { return Label1.tag() != QStringLiteral("False"); }
    void setPieceArmed(bool armed) {
        Label1.setTag(armed ? QStringLiteral("True") : QStringLiteral("False"));
    }
    // Timer1's tag: the number of the hole whose piece is up, empty while none is.
    bool pieceUp() const { return !Timer1.tag().isEmpty(); }
    int holeUp() const { return ival(Timer1.tag()); }
    void setHoleUp(int hole);
    void clearHoleUp() { Timer1.setTag(QString()); }

    void Timer1_Timer();
    // One handler for the six pieces: any piece that is hit counts the same.
    void Pop_MouseDown(int index, int button, int x, int y);
    void Clos_Click() override;
    void SetUp() override;

private:
    void HideAll();
};

}  // namespace nb
