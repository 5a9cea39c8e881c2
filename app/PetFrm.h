// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the pet in its frame, the needs meters, the care and menu buttons, and the
// four timers that make the pet live. It also holds the hidden picture bank of the character.
#include <QCoreApplication>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

namespace nb {

class Program;

struct FileDialogSettings {
    QString filter;
    QString initDir;
};

class PetFrm : public Form {
    Q_DECLARE_TR_FUNCTIONS(PetFrm)

public:
    explicit PetFrm(Program& app);
    ~PetFrm() override;
    Program& app;

    // ---- visible controls, from the bottom of the stack up (shapes are drawn beneath) ----
    Shape Border{this};
    Shape HungryBack{this}, TiredBack{this}, JoyBack{this}, HealthyBack{this};
    Shape Hungry{this}, Tired{this}, Joy{this}, Healthy{this};
    Image Pet{this};
    Label PetsName{this};
    Image Food{this}, Sleep{this}, Happy{this}, Health{this};
    Image File{this, true}, Edit{this, true}, Help{this, true};
    Image Min{this, true};
    Image Clos{this};
    Image Clock{this};
    Label Age{this};

    // ---- built-in faces and the start-up picture ----
    Image foodn, foodu, foodd, sleepn, sleepu, sleepd, waken, wakeu, waked;
    Image happyn, happyu, happyd, healthn, healthu, healthd;
    Image fileu, filed, editu, editd, helpu, helpd;
    Image MUp, MDown, XUp, XDown;
    Image Sun;

    // ---- the picture bank, filled by a character loading ----
    Image Standard, Dead;
    ControlArray<Image> Move1{0, 8}, Move2{0, 8}, Move3{0, 8}, Move4{0, 8}, Move5{0, 8};
    ControlArray<Image> Move6{6, 8}, Move7{6, 8}, Move8{6, 8}, Move9{6, 8}, Move10{6, 8};
    ControlArray<Image> Egg{0, 4};
    ControlArray<Image> Foo{0, 4};
    Label Sound0, Sound1, Sound2, Sound3, Sound4, Sound5, Sound6, Sound7, Sound8, Sound9, Sound10;
    Label SoundWhack, SoundYay, SoundNo, SoundZap, SoundGulp, SoundSleep, SoundClick, SoundFly;
    Label PetName, PetAuthor, PetDate, PetDesc, PetExt, OtherExt, PetDir;

    // Frame k (1 to 10) of the frame rows.
    ControlArray<Image>& Move(int k);
    // Sound0 to Sound10 by number.
    Label& SoundSlot(int k);

    Timer Timer1, Timer2, Timer3, Timer4;
    PopupMenu Fyle{tr("File")}, Edyt{tr("Edit")}, Hlp{tr("Help")};
    FileDialogSettings PetDog;

    // Window variables.
    int X = 0, Y = 0;
    int Amin = 1, Amax = 5, Smin = 1, Smax = 5;

    // ---- window events and procedures ----
    void Form_Load() override;
    void Form_Resize() override;
    bool Form_QueryUnload() override;
    void Form_KeyDown(int keyCode) override;
    void Form_MouseMove(int button, int x, int y) override;
    void FitWindow();
    void Buttons(int Skip);

    void File_Click();
    void Edit_Click();
    void Help_Click();
    void Min_Click();
    void Clos_Click();
    void PetsName_MouseMove(int button);
    void MenuButton_MouseMove(int k, int button);
    void MenuButton_MouseDown(int k);
    void MenuButton_MouseUp(int k);
    void CareButton_MouseMove(int k, int button);
    void CareButton_MouseDown(int k);
    void CareButton_MouseUp(int k);
    void Sleep_MouseMove(int button);
    void Sleep_MouseDown();
    void Sleep_MouseUp();

    // Life clock and needs.
    void Timer1_Timer();
    void Timer2_Timer();
    // Animation.
    void Timer3_Timer();
    void ChooseRow();
    void IdlePause();
    // Sleep and sounds.
    void Sleep_Click();
    void Timer4_Timer();
    void PlaySound(const QString& strPathFileName);
    bool ShowsSleepFace() const;
    bool ShowsWakeFace() const;
    bool Asleep() const;
    // The tool tips of Sleep, which tell an asleep pet from an awake one.
    static QString AsleepTip();
    static QString AwakeTip();

    // Care actions and the games' launch procedures.
    void Food_Click();
    void Happy_Click();
    void Health_Click();
    void Gobbles();
    void Pacpet();
    void Whack();
    void Maze();
    void Centipet();
    void Fly();
    void Memory();

    // Menu items.
    void NewPet_Click();
    void LoadPet_Click();
    void SavePet_Click();
    void SaveIt(const QString& fileName);
    void Prefs_Click();
    void About_Click();
    void AboutPet_Click();
    void Contents_Click();

    // Shared small steps.
    int age() const;
    int maxAge() const;
    bool dead() const;        // the pet shows the dead picture
    void SetTimers(bool on);  // all four, in order
    void SetCareButtons(bool on);  // Food, Sleep, Happy and Health: off until the egg hatches
    void StartLife();  // the four timers as a new or loaded pet starts them
    void Die();        // the dead picture, the timers and care buttons off

private:
    void layoutControls();
    void loadArtwork();
    // A picture button (numbered as for Buttons) with its normal, hover and pressed faces.
    struct Faces {
        Image& button;
        Image& normal;
        Image& hover;
        Image& pressed;
    };
    Faces faces(int k);
};

}  // namespace nb
