// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Memory: find the pairs among nine cards.
#include "app/system/Numbers.h"
#include "games/GameForm.h"

namespace nb {

class HuntFrm : public GameForm {
public:
    explicit HuntFrm(Program& app);
    ControlArray<Image> Food, Foo;
    Image Up, Down;
    Timer TmrDelay;
    // Food(i)'s tag: the number, "1" to "5", of the picture dealt to card i. The deal writes the
    // layout's number on card 0 first, which is also the picture that card gets.
    int cardNumber(int i) const { return ival(Food(i).tag()); }
    void setCardNumber(int i, int number) { Food(i).setTag(str(number)); }
    // Two cards match when their tags are the same text.
    bool cardsMatch(int a, int b) const { return Food(a).tag() == Food(b).tag(); }
    // TmrDelay's tag: the cards of the turn, "4" for the odd card turned on its own, "2 7" for a
    // pair; a missing second digit reads as 0.
    int turnFirst() const { return ival(TmrDelay.tag().mid(0, 1)); }
    int turnSecond() const { return ival(TmrDelay.tag().mid(2, 1)); }
    void setTurn(int card) { TmrDelay.setTag(str(card)); }
    void setTurn(int first, int second) { TmrDelay.setTag(str(first) + QLatin1Char(' ') + str(second)); }
    void clearTurn() { TmrDelay.setTag(QString()); }

    void Food_MouseDown(int Index, int Button, int X, int Y);
    void Food_MouseUp(int Index, int Button, int X, int Y);
    void TmrDelay_Timer();
    void UnEnable(bool off);
    void Clos_Click() override;
    void SetUp() override;  // the deal
};

}  // namespace nb
