// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The loading window: a progress bar while a character's pictures, sounds and colours go into
// the main window's picture bank and the game windows.
#include <QCoreApplication>

#include "app/ui/Controls.h"
#include "app/ui/Form.h"
#include "pets/CharacterRecord.h"

namespace nb {

class Program;

class StatusBar : public Form, public CharacterFields {
    Q_DECLARE_TR_FUNCTIONS(StatusBar)

public:
    explicit StatusBar(Program& app);
    Program& app;

    Shape Total{this};
    Shape Progress{this};
    Label Loading{this};
    Timer Timer1;

    // With the character record (CharacterFields), where its folder is.
    QString Slash, Paath;

    void Timer1_Timer();
    void LoadPet();
    void AddOne();

    // Set when a loading fails; whoever starts one clears it first. The chooser, when it has
    // been made, also hears of a failure through its Load button's tag.
    bool loadingFailed = false;

private:
    // Reads a picture of the character into `target`; `like` is a picture it resembles.
    bool loadInto(Image& target, const QString& fileName, const Picture& like = Picture());
    void fail();
    // What this loading's pictures may still cost.
    PictureBudget budget_;
};

}  // namespace nb
