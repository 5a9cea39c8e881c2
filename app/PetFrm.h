// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the pet in its frame, the needs meters, the care and menu buttons, and the
// four timers that make the pet live. It also holds the hidden picture bank of the character.
// Its handlers are defined in several files, grouped below by the file that defines them
// (docs/ARCHITECTURE.md has the map).
#include <QByteArray>
#include <QCoreApplication>
#include <optional>

#include "app/system/Numbers.h"
#include "app/ui/Controls.h"
#include "app/ui/Form.h"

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
    // The needs meters (food, rest, happiness, health): height in twips, 100 empty to 2500 full.
    Shape Hungry{this}, Tired{this}, Joy{this}, Healthy{this};
    Image Pet{this};
    Label PetsName{this};
    Image Food{this}, Sleep{this}, Happy{this}, Health{this};
    // The menu buttons. File's tag holds newPetWanted().
    Image File{this, true}, Edit{this, true}, Help{this, true};
    Image Min{this, true};
    // The close button. Its tag holds gameCompleted().
    Image Clos{this};
    // Clock's tag holds neglectCount().
    Image Clock{this};
    // Age: the caption holds age(), the tag maxAge().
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

    // Timer1 the life tick (every minute), Timer2 the needs tick (every 5 s), Timer3 the animation
    // (its interval, in ms, is the next frame's or pause's length), Timer4 the pet's sounds (its
    // interval the pause to the next sound). Timer4's tag holds soundsOn().
    Timer Timer1, Timer2, Timer3, Timer4;
    PopupMenu Fyle{tr("File")}, Edyt{tr("Edit")}, Hlp{tr("Help")};
    FileDialogSettings PetDog;  // the Load Pet and Save Pet file dialogs: filter and first folder

    // ---- window variables ----
    int X = 0;     // the row of moves playing now: an index into Move1..Move10, 0 to 8 (rows a to e,
                   // 5 the sleeping row, rows f to h)
    int Y = 0;     // the row played before, 0 to 8; the next draw of a row avoids it
    int Amin = 1;  // the fewest seconds of an idle pause between two moves (whole seconds)
    int Amax = 5;  // the most seconds of an idle pause between two moves (whole seconds)
    int Smin = 1;  // the fewest seconds between two of the pet's sounds (whole seconds)
    int Smax = 5;  // the most seconds between two of the pet's sounds (whole seconds)
    // Amin to Smax are set in the preferences (PrefFrm) and saved with the pet.

    // ---- the pet's state, held as text in its controls' captions and tags: only these read or
    // write those texts, which the saved pet file takes as they stand ----
    // PetsName's caption: the program's own name until a pet is created or loaded, then the pet's.
    static QString noPetName() { return QStringLiteral("Nestorby"); }
    bool noPetYet() const { return PetsName.caption() == noPetName(); }
    // Age's caption: life ticks (minutes) lived, in plain digits.
    int age() const { return ival(Age.caption()); }
    void setAge(long long ticks) { Age.setCaption(str(ticks)); }
    // Age's tag: the character's MaxAge, in life ticks.
    int maxAge() const { return ival(Age.tag()); }
    // The two texts unread: the saved pet file and the character record hold them so, the
    // notices show the age so, and an age that reaches the maximum takes its text.
    const QString& ageText() const { return Age.caption(); }
    void setAgeText(const QString& text) { Age.setCaption(text); }
    const QString& maxAgeText() const { return Age.tag(); }
    void setMaxAgeText(const QString& text) { Age.setTag(text); }
    // The age is the text "0" itself, as a new pet's is: a loaded pet that is still an egg keeps
    // its care buttons off. A saved age such as "00" does not count.
    bool ageTextIsZero() const { return Age.caption() == QStringLiteral("0"); }
    // Clock's tag: life ticks in a row with every meter below 200 (neglect); "0" at first and
    // whenever a character is loaded, never saved.
    int neglectCount() const { return ival(Clock.tag()); }
    void setNeglectCount(long long ticks) { Clock.setTag(str(ticks)); }
    // Clos's tag: "1" as a care button starts a game, "0" when the game is left before its end;
    // only a game that ends completed fills the meter.
    bool gameCompleted() const { return Clos.tag() == QStringLiteral("1"); }
    void setGameCompleted(bool completed) {
        Clos.setTag(completed ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Timer4's tag: sounds are off only while it is exactly "Off". It is empty until the
    // preferences are first confirmed, "On" or "Off" after, and a saved pet brings back whatever
    // text it held, which soundFlag() gives unread for the file.
    bool soundsOn() const { return Timer4.tag() != QStringLiteral("Off"); }
    void setSoundsOn(bool on) { Timer4.setTag(on ? QStringLiteral("On") : QStringLiteral("Off")); }
    const QString& soundFlag() const { return Timer4.tag(); }
    void setSoundFlag(const QString& text) { Timer4.setTag(text); }
    // File's tag: "True" while the new-pet chooser is open for a new pet, "False" once it was
    // left with Cancel.
    bool newPetWanted() const { return File.tag() != QStringLiteral("False"); }
    void setNewPetWanted(bool wanted) {
        File.setTag(wanted ? QStringLiteral("True") : QStringLiteral("False"));
    }
    // The way the egg or a row plays through its pictures, in the tag of its first picture
    // (Egg(0), Move1(X)): "Down" forward, "Up" back, empty while it does not play.
    enum class Way { Still, Forward, Back };
    static Way wayOf(const Image& first) {
        if (first.tag() == QStringLiteral("Down")) return Way::Forward;
        return first.tag() == QStringLiteral("Up") ? Way::Back : Way::Still;
    }
    static void setWay(Image& first, Way way) {
        static const QString texts[] = {QString(), QStringLiteral("Down"), QStringLiteral("Up")};
        first.setTag(texts[static_cast<int>(way)]);
    }

    // ---- app/PetFrm.cpp: the window, its buttons and the small steps the other files share ----
    void Form_Load() override;
    void Form_Resize() override;
    bool Form_QueryUnload() override;
    void Form_KeyDown(int key) override;
    void Form_MouseMove(int button, int x, int y) override;
    void FitWindow();
    void Buttons(int Skip);

    void File_Click();
    void Edit_Click();
    void Help_Click();
    void Min_Click();
    void Clos_Click();
    // The program is made to end by anything but Clos (the desktop closing the window, a
    // signal): the living pet is saved unasked, and the program ends at once.
    void EndFromOutside();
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
    bool ShowsSleepFace() const;
    bool ShowsWakeFace() const;

    // Frame k (1 to 10) of the frame rows.
    ControlArray<Image>& Move(int k);
    // Sound0 to Sound10 by number.
    Label& SoundSlot(int k);
    bool dead() const;             // the pet shows the dead picture
    void SetTimers(bool on);       // all four, in order
    void SetCareButtons(bool on);  // Food, Sleep, Happy and Health: off until the egg hatches
    void StartLife();              // the four timers as a new or loaded pet starts them

    // ---- life/LifeClock.cpp: the life tick (age, neglect, death) and the needs tick ----
    void Timer1_Timer();
    void Timer2_Timer();
    void Die();  // the dead picture, the timers and care buttons off
    // The four meters at the middle level that a pet under three minutes old is held at.
    void MiddleMeters();

    // ---- life/Animation.cpp: the egg, hatching, moves and idle pauses ----
    void Timer3_Timer();
    void ChooseRow();
    void IdlePause();

    // ---- life/SleepSound.cpp: sleep and waking, the pet's sounds, playing any sound ----
    void Sleep_Click();
    void Timer4_Timer();
    void PlaySound(const QString& strPathFileName);
    // The pet sleeps. Kept apart from Sleep's tool tip, which tells the user so: a translation
    // may give the two tips one text.
    bool Asleep() const { return asleep_; }
    // Puts the pet to bed or wakes it as far as the state goes: the flag and Sleep's tool tip.
    void setAsleep(bool asleep);
    // The tool tips of Sleep while the pet sleeps and while it is awake.
    static QString AsleepTip();
    static QString AwakeTip();

    // ---- games/CareActions.cpp: the care buttons and the games' launch procedures ----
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

    // ---- pets/NewPet.cpp: File > New Pet ----
    void NewPet_Click();

    // ---- pets/SavedPet.cpp: File > Load Pet and File > Save Pet ----
    void LoadPet_Click();
    void SavePet_Click();
    void SaveIt(const QString& fileName);
    // A pet is loaded and has not died: what Save Pet saves.
    bool LivingPet() const;
    // The folder the Save (forSaving) or the Load dialog opens in: PetDog's, made if need be,
    // while it can be used, else the home folder, else the program's folder.
    QString DialogFolder(bool forSaving);
    // Writes the living pet as SaveIt does, asking nothing and showing nothing: to savedFile,
    // or, for a pet never saved, as a new file named after the pet in the folder the Save
    // dialog opens in, never over another file ("Rex.pet", "Rex 2.pet", ...). False when
    // nothing was written; an old file then stays as it was.
    bool SaveUnasked();
    // The file the pet was last saved to or loaded from in this run; empty for a pet never saved.
    QString savedFile;
    // New Pet and Load Pet change the window's pet piece by piece (a character's folder here,
    // a file's preferences there) while its timers stand still; for as long as one of these
    // lives, SaveUnasked writes the pet as it stood when it was made.
    class KeepPetAsItWas {
    public:
        explicit KeepPetAsItWas(PetFrm& w);
        ~KeepPetAsItWas();
        KeepPetAsItWas(const KeepPetAsItWas&) = delete;
        KeepPetAsItWas& operator=(const KeepPetAsItWas&) = delete;

    private:
        PetFrm& w_;
        bool outermost_ = false;
    };

    // ---- dialogs/Menus.cpp: the Edit and Help menus ----
    void Prefs_Click();
    void About_Click();
    void AboutPet_Click();
    void Contents_Click();

private:
    // ---- app/PetFrm.cpp ----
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
    bool endingFromOutside_ = false;
    bool asleep_ = false;
    // The pet as a KeepPetAsItWas found it: its name and its file, none for no living pet.
    struct KeptPet {
        QString name;
        std::optional<QByteArray> bytes;
    };
    std::optional<KeptPet> kept_;
};

}  // namespace nb
