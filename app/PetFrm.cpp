// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PetFrm.h"

#include <QIcon>
#include <QLocale>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "Program.h"
#include "app/media/BuiltinArt.h"
#include "app/system/Memory.h"
#include "app/system/Numbers.h"

namespace nb {

namespace {
// Builds the main window and runs its buttons. The constructor lays out the controls, fills hidden
// holders with the built-in faces and wires up timers and menus; Form_Load then sets the starting
// values, and FitWindow moves the controls to suit the pet's picture. Pointer handlers copy faces
// from the holders to the buttons, while Buttons() puts the others back to normal. The pictures on
// show are also state: Sleep's face tells which of its two sets is in use, and dead() compares the
// pet with the dead picture. A running Timer1 stands for a life in progress, both for the ageing
// key and for the question asked on closing.
constexpr int kFile = 1, kEdit = 2, kHelp = 3, kFood = 4, kSleep = 5, kHappy = 6, kHealth = 7;
// A meter this high is full: the needs rules cap the rest meter there, the care actions the
// other three.
constexpr int kFullMeter = 2500;
}  // namespace

PetFrm::PetFrm(Program& program) : Form(program.services, nullptr, FormKind::Main), app(program) {
    layoutControls();
    loadArtwork();

    // Only the intervals and handlers are set here; turning the timers on is left to StartLife and
    // SetTimers.
    Timer1.setInterval(60000);
    Timer2.setInterval(5000);
    Timer3.setInterval(50);
    Timer4.setInterval(1000);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer3.onTimer = [this] { Timer3_Timer(); };
    Timer4.onTimer = [this] { Timer4_Timer(); };

    Fyle.add(QStringLiteral("NewPet"), tr("&New Pet"), [this] { NewPet_Click(); });
    Fyle.add(QStringLiteral("LoadPet"), tr("&Load Pet"), [this] { LoadPet_Click(); });
    Fyle.add(QStringLiteral("SavePet"), tr("&Save Pet"), [this] { SavePet_Click(); });
    Edyt.add(QStringLiteral("Prefs"), tr("&Preferences"), [this] { Prefs_Click(); });
    Hlp.add(QStringLiteral("About"), tr("&About"), [this] { About_Click(); });
    Hlp.add(QStringLiteral("AboutPet"), tr("About &Pet"), [this] { AboutPet_Click(); });
    Hlp.add(QStringLiteral("Contents"), tr("&Contents"), [this] { Contents_Click(); });
    //: The file dialog's filter: its name, a bar, then the pattern, which stays as it is.
    PetDog.filter = tr("Pet Files (*.pet)|*.pet");
}

PetFrm::~PetFrm() = default;

void PetFrm::layoutControls() {
    setBackColor(Qt::white);
    widget()->setWindowIcon(programIcon());

    Border.move(80, 80);
    Border.setBorderWidth(3);

    struct Meter {
        Shape& bar;
        Shape& back;
        unsigned colour;
        int left;
        // QT_TR_NOOP in the table marks the text for translators and leaves it unchanged;
        // tr(m.name) in the loop looks the translation up.
        const char* name;
    };
    for (Meter m : {Meter{Hungry, HungryBack, 0xC47DF2, 3600, QT_TR_NOOP("Food meter")},
                    Meter{Tired, TiredBack, 0x36BCFC, 4200, QT_TR_NOOP("Rest meter")},
                    Meter{Joy, JoyBack, 0x9FFB88, 4770, QT_TR_NOOP("Happiness meter")},
                    Meter{Healthy, HealthyBack, 0xF9F977, 5400, QT_TR_NOOP("Health meter")}}) {
        m.back.setBounds(m.left, 1200, 375, 2505);
        m.back.setBorderWidth(2);
        m.back.setFillColor(rgb(0xC0C0C0));
        m.bar.setBounds(m.left, 1200, 375, 2505);
        m.bar.setBorderWidth(2);
        m.bar.setFillColor(rgb(m.colour));
        // A screen reader says how full the meter is, in percent.
        m.bar.setAccessibleName(tr(m.name));
        // m lasts one turn of the loop, but m.bar refers to the window's own shape, so the
        // captured reference stays good as long as the window does. The height is read when the
        // value is asked for: 1250 gives 50, the empty level of 100 gives 4, and the 2505 set
        // above gives 100.2, which rounds to 100.
        m.bar.setAccessibleValue([&bar = m.bar] {
            const int percent =
                std::clamp(static_cast<int>(std::lround(bar.height() * 100.0 / kFullMeter)), 0, 100);
            //: How full a needs meter is; %1 is a whole number from 0 to 100.
            return AccessibleValue{double(percent), 0, 100, tr("%1%").arg(QLocale().toString(percent))};
        });
    }

    Pet.move(220, 210);

    PetsName.setBounds(3480, 0, 2415, 465);
    PetsName.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PetsName.setFont({QStringLiteral("Times New Roman"), 20.25, true, true});
    PetsName.setForeColor(rgb(0xC00000));
    PetsName.setWordWrap(false);
    // This caption is what noPetYet() looks for, so the window starts out as having no pet.
    PetsName.setCaption(noPetName());
    PetsName.on.mouseMove = [this](int b, int, int) { PetsName_MouseMove(b); };
    Pet.setAccessibleName(tr("Pet"));

    struct Care {
        Image& button;
        int left;
        const char* tip;
        int k;
        const char* name;
    };
    for (Care c : {Care{Food, 3480, QT_TR_NOOP("Hunger"), kFood, QT_TR_NOOP("Food")},
                   Care{Sleep, 4080, nullptr, kSleep, QT_TR_NOOP("Sleep")},
                   Care{Happy, 4650, QT_TR_NOOP("Happiness"), kHappy, QT_TR_NOOP("Happiness")},
                   Care{Health, 5280, QT_TR_NOOP("Health"), kHealth, QT_TR_NOOP("Health")}}) {
        c.button.setBounds(c.left, 480, 615, 615);
        // Sleep has no tip in the table because its tip follows sleeping and waking; the test
        // keeps the null pointer away from tr().
        c.button.setToolTip(c.tip ? tr(c.tip) : QString());
        c.button.setAccessibleName(tr(c.name));
        c.button.setEnabled(false);
        // The handlers outlive c, so they capture a copy of the number. Sleep gets handlers of its
        // own because it has two sets of faces, and faces() gives one set for a button.
        const int k = c.k;
        if (k == kSleep) {
            c.button.on.mouseMove = [this](int b, int, int) { Sleep_MouseMove(b); };
            c.button.on.mouseDown = [this](int, int, int) { Sleep_MouseDown(); };
            c.button.on.mouseUp = [this](int, int, int) { Sleep_MouseUp(); };
        } else {
            c.button.on.mouseMove = [this, k](int b, int, int) { CareButton_MouseMove(k, b); };
            c.button.on.mouseDown = [this, k](int, int, int) { CareButton_MouseDown(k); };
            c.button.on.mouseUp = [this, k](int, int, int) { CareButton_MouseUp(k); };
        }
    }
    Food.on.click = [this] { Food_Click(); };
    Sleep.on.click = [this] { Sleep_Click(); };
    Happy.on.click = [this] { Happy_Click(); };
    Health.on.click = [this] { Health_Click(); };

    struct Menu {
        Image& button;
        int top;
        const char* tip;
        int k;
        const PopupMenu& menu;
    };
    for (Menu m : {Menu{File, 600, QT_TR_NOOP("Load, Save, or Create a New Pet"), kFile, Fyle},
                   Menu{Edit, 1100, QT_TR_NOOP("Edit Pet Preferences"), kEdit, Edyt},
                   Menu{Help, 1590, QT_TR_NOOP("Learn About the Current Pet and Nestorby"), kHelp, Hlp}}) {
        m.button.setBounds(5925, m.top, 1095, 495);
        m.button.setToolTip(tr(m.tip));
        m.button.setAccessibleName(m.menu.caption());
        const int k = m.k;
        m.button.on.mouseMove = [this, k](int b, int, int) { MenuButton_MouseMove(k, b); };
        m.button.on.mouseDown = [this, k](int, int, int) { MenuButton_MouseDown(k); };
        m.button.on.mouseUp = [this, k](int, int, int) { MenuButton_MouseUp(k); };
    }
    for (Image* button : {&File, &Edit, &Help, &Food, &Sleep, &Happy, &Health})
        button->setDimWhenDisabled(true);
    Edit.setEnabled(false);
    File.on.click = [this] { File_Click(); };
    Edit.on.click = [this] { Edit_Click(); };
    Help.on.click = [this] { Help_Click(); };

    Min.setBounds(6000, 0, 540, 540);
    Min.setToolTip(tr("Minimize"));
    // Min and Clos have no hover face and no number for Buttons(), so pressing and releasing are
    // all that change their pictures.
    Min.on.mouseDown = [this](int, int, int) { Min.setPicture(MDown.picture()); };
    Min.on.mouseUp = [this](int, int, int) { Min.setPicture(MUp.picture()); };
    Min.on.click = [this] { Min_Click(); };

    Clos.setBounds(6540, 0, 540, 540);
    Clos.setToolTip(tr("Exit"));
    Clos.on.mouseDown = [this](int, int, int) { Clos.setPicture(XDown.picture()); };
    Clos.on.mouseUp = [this](int, int, int) { Clos.setPicture(XUp.picture()); };
    Clos.on.click = [this] { Clos_Click(); };

    Clock.setBounds(5850, 2235, 405, 375);
    Clock.setToolTip(tr("Age"));
    Clock.setAccessibleName(tr("Clock"));
    setNeglectCount(0);

    Age.setBounds(6300, 2235, 720, 375);
    Age.setBorder(true);
    Age.setAlignment(Qt::AlignCenter);
    Age.setFont({QStringLiteral("Times New Roman"), 15.75, true});
    Age.setWordWrap(false);
    Age.setShrinkToFit(true);  // a long life's age still shows whole
    // Writes the text "0", exactly what ageTextIsZero() compares with.
    setAge(0);
    Age.setToolTip(tr("Age"));
    Age.setAccessibleName(tr("Age"));
    Age.setAccessibleValue([this] {
        // A screen reader reads the age against the longest life, as the caption shows it.
        return AccessibleValue{double(age()), 0, double(maxAge()), ageText()};
    });
}

void PetFrm::loadArtwork() {
    struct Face {
        Image& holder;
        const char* name;
    };
    const Face faces[] = {
        {foodn, "foodn"},     {foodu, "foodu"},     {foodd, "foodd"},     {sleepn, "sleepn"},
        {sleepu, "sleepu"},   {sleepd, "sleepd"},   {waken, "waken"},     {wakeu, "wakeu"},
        {waked, "waked"},     {happyn, "happyn"},   {happyu, "happyu"},   {happyd, "happyd"},
        {healthn, "healthn"}, {healthu, "healthu"}, {healthd, "healthd"}, {fileu, "fileu"},
        {filed, "filed"},     {editu, "editu"},     {editd, "editd"},     {helpu, "helpu"},
        {helpd, "helpd"},     {MUp, "MUp"},         {MDown, "MDown"},     {XUp, "XUp"},
        {XDown, "XDown"},     {Sun, "Sun"},
    };
    // The names must match the art resources, as a name without a PNG gives an empty picture.
    // Filling all the holders at once costs little, because artwork() reads just the size and
    // leaves the pixels until the first painting.
    for (const Face& f : faces) f.holder.setPicture(artwork(QString::fromLatin1(f.name)));
    Clock.setPicture(artwork(QStringLiteral("clock")));

    // Buttons take their faces from the holders and not from a new artwork() call, which would
    // give a picture of its own; the Sleep tests compare against the holders' pictures.
    Food.setPicture(foodn.picture());
    Sleep.setPicture(sleepn.picture());
    Happy.setPicture(happyn.picture());
    Health.setPicture(healthn.picture());
    File.setPicture(fileu.picture());
    Edit.setPicture(editu.picture());
    Help.setPicture(helpu.picture());
    Min.setPicture(MUp.picture());
    Clos.setPicture(XUp.picture());
}

void PetFrm::Form_Load() {
    setTopmost();
    Food.setPicture(foodn.picture());
    Sleep.setPicture(sleepn.picture());
    Happy.setPicture(happyn.picture());
    Health.setPicture(healthn.picture());
    PetDog.initDir = services().petsDir.isEmpty() ? services().appDir : services().petsDir;
    Amin = 1;
    Amax = 5;
    Smin = 1;
    Smax = 5;
    // FitWindow measures Pet, so the start-up picture has to be in place before it is called.
    Pet.setPicture(Sun.picture());
    FitWindow();
}

// Recomputes the left edges and the window size from the pet's current size; tops stay as
// layoutControls set them. With a pet 3000 wide, Border becomes 3300 wide, Food lands at 80 + 3300
// + 100 = 3480, Health at 5280 and File at 5925, and the window is 5925 + 1095 + 180 = 7200 wide.
// Call it again whenever Pet changes size.
void PetFrm::FitWindow() {
    // Border starts at 80 and Pet at 220, so the extra 300 leaves 140 to the left of the pet and
    // 160 to the right.
    Border.setWidth(Pet.width() + 300);
    Border.setHeight(Pet.height() + 300);
    // From here each position is read back from a control placed just before, so the order of
    // these lines matters: moving Sleep ahead of Food would use Food's old place.
    Food.setLeft(Border.left() + Border.width() + 100);
    PetsName.setLeft(Food.left());
    Hungry.setLeft(Food.left() + 120);
    HungryBack.setLeft(Hungry.left());
    Sleep.setLeft(Food.left() + 600);
    Tired.setLeft(Sleep.left() + 120);
    TiredBack.setLeft(Tired.left());
    Happy.setLeft(Sleep.left() + 600);
    Joy.setLeft(Happy.left() + 120);
    JoyBack.setLeft(Joy.left());
    Health.setLeft(Happy.left() + 600);
    Healthy.setLeft(Health.left() + 120);
    HealthyBack.setLeft(Healthy.left());
    File.setLeft(Health.left() + 645);
    Edit.setLeft(Health.left() + 645);
    Help.setLeft(Health.left() + 645);
    Min.setLeft(Help.left() + 110);
    Clos.setLeft(Help.left() + 645);
    Clock.setLeft(Help.left() - 75);
    Age.setLeft(Clock.left() + 450);
    setSize(File.left() + File.width() + 180, Border.top() + Border.height() + 180);
}

// Clears the title and keeps the window at 3960 by 3855 or more. The hasBeenShown() test stops a
// resize that comes before the first showing from opening the window.
void PetFrm::Form_Resize() {
    // Leaving early keeps the title that Min_Click gave the minimized window; the next resize
    // after it is restored clears that title.
    if (minimized()) return;
    setCaption(QString());
    if (height() < 3855) setHeight(3855);
    if (width() < 3960) setWidth(3960);
    // Shown again modeless: the window keeps its place, its stacking and its taskbar entry.
    if (hasBeenShown()) show();
}

// Closing by way of the desktop asks nothing, unlike Clos_Click: the pet is saved unasked and the
// program ends.
bool PetFrm::Form_QueryUnload() {
    EndFromOutside();
    return false;
}

void PetFrm::EndFromOutside() {
    // Asked again while ending (a signal and then the window's close), there is nothing new to
    // save.
    if (!endingFromOutside_) {
        // Set before the save, so a second request that arrives while SaveUnasked is still at work
        // skips straight to endProgram instead of starting another save.
        endingFromOutside_ = true;
        SaveUnasked();
    }
    services().modal.endProgram();
}

void PetFrm::Form_KeyDown(int key) {
    switch (key) {
        case Qt::Key_QuoteLeft:  // the key left of 1, shifted or not
        case Qt::Key_AsciiTilde:
            // Adds one life tick to the age text, and only while a life is running. The sum is
            // made in long long, so an age of 2147483647 does not overflow int.
            if (Timer1.enabled()) setAge(static_cast<long long>(age()) + 1);
            break;
        case Qt::Key_F: File_Click(); break;
        case Qt::Key_H: Help_Click(); break;
        case Qt::Key_A: About_Click(); break;
        default: break;
    }
}

void PetFrm::Form_MouseMove(int, int, int) {
    // No button is numbered 0, so nothing is skipped and hover or pressed faces left behind by the
    // pointer go back to normal.
    Buttons(0);
}

void PetFrm::PetsName_MouseMove(int) {
    Buttons(0);
}

// Puts every numbered button except Skip back to its normal face. Handlers call it with their own
// number first and then choose that button's face themselves.
void PetFrm::Buttons(int Skip) {
    if (Skip != kFile) File.setPicture(fileu.picture());
    if (Skip != kEdit) Edit.setPicture(editu.picture());
    if (Skip != kHelp) Help.setPicture(helpu.picture());
    if (Skip != kFood) Food.setPicture(foodn.picture());
    if (Skip != kHappy) Happy.setPicture(happyn.picture());
    if (Skip != kHealth) Health.setPicture(healthn.picture());
    if (Skip == kSleep) return;
    // The face on show is the record of which set is in use, so the normal face must come from the
    // same set. Setting sleepn without asking would turn a wake button into a sleep button. A
    // picture from neither set is left alone.
    if (ShowsSleepFace())
        Sleep.setPicture(sleepn.picture());
    else if (ShowsWakeFace())
        Sleep.setPicture(waken.picture());
}

// Gives references to the window's own images, so setting a picture through the result changes the
// real button. The menu buttons have no hover picture, and their normal one fills that place. Any
// number not listed yields Health, so kSleep must not be passed.
PetFrm::Faces PetFrm::faces(int k) {
    switch (k) {
        case kFile: return {File, fileu, fileu, filed};
        case kEdit: return {Edit, editu, editu, editd};
        case kHelp: return {Help, helpu, helpu, helpd};
        case kFood: return {Food, foodn, foodu, foodd};
        case kHappy: return {Happy, happyn, happyu, happyd};
        default: return {Health, healthn, healthu, healthd};
    }
}

void PetFrm::MenuButton_MouseMove(int k, int button) {
    Buttons(k);
    const Faces f = faces(k);
    // Only the value 1 shows the pressed face here, while CareButton_MouseMove shows it for any
    // value but 0.
    f.button.setPicture(button == 1 ? f.pressed.picture() : f.normal.picture());
}

void PetFrm::MenuButton_MouseDown(int k) {
    faces(k).button.setPicture(faces(k).pressed.picture());
}

void PetFrm::MenuButton_MouseUp(int k) {
    faces(k).button.setPicture(faces(k).normal.picture());
}

// Moves carry the button state, so dragging within a care button keeps it pressed, and a plain
// move shows the hover face.
void PetFrm::CareButton_MouseMove(int k, int button) {
    Buttons(k);
    const Faces f = faces(k);
    f.button.setPicture(button == 0 ? f.hover.picture() : f.pressed.picture());
}

void PetFrm::CareButton_MouseDown(int k) {
    faces(k).button.setPicture(faces(k).pressed.picture());
}

void PetFrm::CareButton_MouseUp(int k) {
    // Release shows the normal face even with the pointer still over the button; the next move
    // brings the hover face back.
    faces(k).button.setPicture(faces(k).normal.picture());
}

bool PetFrm::ShowsSleepFace() const {
    const Picture& p = Sleep.picture();
    return p == sleepn.picture() || p == sleepu.picture() || p == sleepd.picture();
}

bool PetFrm::ShowsWakeFace() const {
    const Picture& p = Sleep.picture();
    return p == waken.picture() || p == wakeu.picture() || p == waked.picture();
}

void PetFrm::Sleep_MouseMove(int button) {
    // With kSleep, Buttons() returns before touching Sleep, so the face tested below is still the
    // one that was on show.
    Buttons(kSleep);
    if (ShowsSleepFace())
        Sleep.setPicture(button == 0 ? sleepu.picture() : sleepd.picture());
    else if (ShowsWakeFace())
        Sleep.setPicture(button == 0 ? wakeu.picture() : waked.picture());
}

// Changes the hover face to the pressed face of the same set, and leaves any other face as it is.
// After a release the button shows sleepn, so a second press without a move in between changes
// nothing until the pointer moves.
void PetFrm::Sleep_MouseDown() {
    if (Sleep.picture() == sleepu.picture())
        Sleep.setPicture(sleepd.picture());
    else if (Sleep.picture() == wakeu.picture())
        Sleep.setPicture(waked.picture());
}

// Undoes only a pressed face, going by the picture shown at that moment and staying within its
// set.
void PetFrm::Sleep_MouseUp() {
    if (Sleep.picture() == sleepd.picture())
        Sleep.setPicture(sleepn.picture());
    else if (Sleep.picture() == waked.picture())
        Sleep.setPicture(waken.picture());
}

void PetFrm::File_Click() {
    // The menu is placed from the button's current position, so it follows wherever FitWindow has
    // put the button. The F key comes here too.
    services().dialogs.popupMenu(*this, Fyle, File.left() - 160, File.top() + 300);
}

void PetFrm::Edit_Click() {
    services().dialogs.popupMenu(*this, Edyt, Edit.left() - 300, Edit.top() + 300);
}

void PetFrm::Help_Click() {
    services().dialogs.popupMenu(*this, Hlp, Help.left() - 200, Help.top() + 300);
}

void PetFrm::Min_Click() {
    minimize();
    // The title comes after minimize(), because Form_Resize clears it whenever the window is not
    // minimized.
    setCaption(QStringLiteral("Nestorby"));
}

void PetFrm::Clos_Click() {
    // Timer1 off means no life is running, so there is nothing to ask about.
    if (!Timer1.enabled()) {
        services().modal.endProgram();
        return;
    }
    const MsgAnswer answer = services().dialogs.msgBox(tr("               Save current pet before closing?"),
                                                       MsgButtons::YesNoCancel, tr("Save First?"));
    // Cancel matches neither branch, so the window stays open and the pet lives on.
    if (answer == MsgAnswer::Yes) {
        SavePet_Click();
        services().modal.endProgram();
    } else if (answer == MsgAnswer::No) {
        services().modal.endProgram();
    }
}

// k counts from 1, so Move(1) is Move1 and Move(10) is Move10; it is not checked, and 0 or 11
// would read outside the table. The table is local but points at members, so the returned
// reference outlives the call.
ControlArray<Image>& PetFrm::Move(int k) {
    ControlArray<Image>* rows[] = {&Move1, &Move2, &Move3, &Move4, &Move5,
                                   &Move6, &Move7, &Move8, &Move9, &Move10};
    return *rows[k - 1];
}

// Counts from 0, unlike Move(): SoundSlot(0) is Sound0. k must be 0 to 10.
Label& PetFrm::SoundSlot(int k) {
    Label* soundLabels[] = {&Sound0, &Sound1, &Sound2, &Sound3, &Sound4, &Sound5,
                            &Sound6, &Sound7, &Sound8, &Sound9, &Sound10};
    return *soundLabels[k];
}

bool PetFrm::dead() const {
    // Without the null test, an empty Pet would match an empty Dead before any character is loaded
    // and count as dead. There is no separate flag, so the dead pet has to be shown with Dead's
    // own picture.
    return !Dead.picture().isNull() && Pet.picture() == Dead.picture();
}

void PetFrm::SetCareButtons(bool on) {
    Food.setEnabled(on);
    Sleep.setEnabled(on);
    Happy.setEnabled(on);
    Health.setEnabled(on);
}

// Leaves the intervals alone, so the animation and the sounds resume with the pause they last had;
// StartLife is the one that resets Timer3.
void PetFrm::SetTimers(bool on) {
    Timer1.setEnabled(on);
    Timer2.setEnabled(on);
    Timer3.setEnabled(on);
    Timer4.setEnabled(on);
}

void PetFrm::StartLife() {
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
    // The animation keeps changing this interval, so a former pet's idle pause, 5000 ms for a 5
    // second one, could otherwise hold back the new pet's first frame.
    Timer3.setInterval(50);
    Timer3.setEnabled(true);
    Timer4.setEnabled(true);
    // A loading decodes every picture at full size before keeping its inner part; hand the
    // freed pages back instead of holding them for the pet's whole life.
    releaseFreedHeap();
}

}  // namespace nb
