#pragma once
// The loading window: a progress bar while a character's pictures, sounds and colours go into
// the main window's picture bank and the game windows.
#include "app/toolkit/Controls.h"
#include "app/toolkit/Form.h"

namespace nb {

class Program;

class StatusBar : public Form {
public:
    explicit StatusBar(Program& app);
    Program& app;

    Shape Total{this};
    Shape Progress{this};
    Label Loading{this};
    Timer Timer1;

    // The character record and where its folder is.
    QString PetName, PetAuthor, PetDate, PetDesc, PetExt, OtherExt, MaxAge;
    QString GobblesBG, DodgeBG, MemoryBG, LabrynthBG, LabrynthFG, PacPetBG, PacPetFG, WhackBG,
        WhackFG, CentipetBG;
    QString Slash, Paath;

    void Timer1_Timer();
    void LoadPet();
    void AddOne();

private:
    bool loadInto(Image& target, const QString& fileName);
    void fail();
};

}  // namespace nb
