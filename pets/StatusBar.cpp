// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatusBar.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QWidget>
#include <algorithm>

#include "CharacterFiles.h"
#include "CharacterRecord.h"
#include "app/PetFrm.h"
#include "app/Program.h"
#include "dialogs/AboutPet.h"
#include "games/Games.h"
#include "games/centipet/ZapFrm.h"
#include "games/dodge/FlyFrm.h"
#include "games/gobbles/FeedFrm.h"
#include "games/labyrinth/MazeFrm.h"
#include "games/memory/HuntFrm.h"
#include "games/pacpet/PacFrm.h"
#include "games/whack/WhackFrm.h"
#include "pets/DatDialog.h"

namespace nb {

// Shows a progress window while a whole character is read into the pet window and the game
// windows. The caller fills in the character record and Paath, clears loadingFailed, starts Timer1
// and shows the window modally; the tick then runs LoadPet from start to end. LoadPet takes
// captions, pictures and colours in turn, and the first picture or colour that cannot be had ends
// it through fail(). Either way hide() closes the window, and loadingFailed tells the caller how
// it went.
StatusBar::StatusBar(Program& program) : Form(program.services, &program.petFrm()), app(program) {
    setSize(3555, 1440);
    setWindowName(tr("Loading"));
    setBackColor(rgb(0x36BCFC));
    Total.setBounds(75, 825, 3400, 540);
    Total.setFillColor(rgb(0xF9F977));
    Progress.setBounds(75, 825, 15, 540);
    Progress.setFillColor(rgb(0x0332AD));
    Progress.setAccessibleName(tr("Loading progress"));
    Progress.setAccessibleValue([this] {
        // The divisor is at least 1, so a bar without width cannot divide by zero, and the clamp
        // holds a bar that outgrows its frame at 100. A width of 1615 in 3400 reads as 47.
        const int percent = std::clamp(Progress.width() * 100 / std::max(1, Total.width()), 0, 100);
        //: How far the loading has come; %1 is a whole number from 0 to 100.
        return AccessibleValue{double(percent), 0, 100, tr("%1%").arg(QLocale().toString(percent))};
    });
    Loading.setBounds(225, 75, 3090, 765);
    Loading.setCaption(tr("Loading..."));
    Loading.setAlignment(Qt::AlignCenter);
    Loading.setFont({QStringLiteral("Times New Roman"), 26.25, true});
    Loading.setWordWrap(false);
    Timer1.setInterval(1000);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void StatusBar::Timer1_Timer() {
    LoadPet();
}

void StatusBar::AddOne() {
    Progress.setWidth(Progress.width() + 50);
    // The whole loading runs in one tick; painting the bar now lets the user see it grow.
    if (visible()) widget()->repaint();
}

// Reads into a local picture first, so a failed read leaves the target showing what it had. The
// budget is handed to each read and thus spans the whole loading, not one picture.
bool StatusBar::loadInto(Image& target, const QString& fileName, const Picture& like) {
    Picture picture;
    if (!loadCharacterPicture(Paath + Slash + fileName, qGuiApp->devicePixelRatio(), &picture, &budget_,
                              like))
        return false;
    target.setPicture(picture);
    return true;
}

// Reports the failure and ends the loading, but puts nothing back: pictures and captions already
// replaced stay replaced, which is why Load Pet answers loadingFailed by clearing the pet window.
void StatusBar::fail() {
    services().dialogs.msgBox(
        tr("Error Loading Character Files. One or more of the required files for the specified "
           "character are missing. Please reinstall the character's files into the original "
           "directory and try again."));
    loadingFailed = true;
    // Load Pet never shows the chooser, and has no need to make it.
    if (app.hasDatDialog()) app.datDialog().setLoadingSucceeded(false);
    // Both failure marks are set before the window goes, so they are in place when the caller
    // carries on.
    hide();
    Progress.setWidth(0);
}

void StatusBar::LoadPet() {
    // Stopped first, so one start of the timer gives one loading, even while fail() keeps its
    // message box open.
    Timer1.setEnabled(false);
    // The pictures drawn so far are about to be replaced.
    Picture::releaseDrawingBuffers();
    // Each loading begins with a fresh budget; what the previous character used does not count
    // against this one.
    budget_ = PictureBudget();
    PetFrm& pet = app.petFrm();
    // The care buttons stay off when the loading ends; Load Pet sets them afterwards from the
    // saved age.
    pet.SetCareButtons(false);
    pet.Edit.setEnabled(true);

    // The record reaches the pet window before any picture is read, so a failed loading has
    // already changed these captions.
    pet.PetName.setCaption(PetName);
    pet.PetAuthor.setCaption(PetAuthor);
    pet.PetDate.setCaption(PetDate);
    pet.PetDesc.setCaption(PetDesc);
    pet.PetExt.setCaption(PetExt);
    pet.OtherExt.setCaption(OtherExt);
    pet.setMaxAgeText(MaxAge);
    app.aboutPet().MaxAge.setCaption(MaxAge);
    // Saving takes the character folder from this caption, so it must end with the separator.
    pet.PetDir.setCaption(Paath + Slash);

    const QString ext = QStringLiteral(".") + PetExt;
    const QString other = QStringLiteral(".") + OtherExt;

    // This has to come first, because the pictures below are handed the standing one to be
    // compared with.
    if (!loadInto(pet.Standard, QStringLiteral("standard") + ext)) return fail();
    // Every other picture of the pet itself is kept as it differs from the standing one.
    const Picture standing = pet.Standard.picture();
    if (!loadInto(pet.Dead, QStringLiteral("dead") + ext, standing)) return fail();
    AddOne();

    const QString dir = Paath + Slash;
    // Just the paths are noted here; a missing sound file does not make the loading fail.
    pet.Sound0.setCaption(dir + QStringLiteral("soundegg.wav"));
    for (int k = 1; k <= 10; ++k) pet.SoundSlot(k).setCaption(dir + QStringLiteral("sound%1.wav").arg(k));
    pet.SoundWhack.setCaption(dir + QStringLiteral("soundwhack.wav"));
    pet.SoundYay.setCaption(dir + QStringLiteral("soundyes.wav"));
    pet.SoundNo.setCaption(dir + QStringLiteral("soundno.wav"));
    pet.SoundZap.setCaption(dir + QStringLiteral("soundzap.wav"));
    pet.SoundGulp.setCaption(dir + QStringLiteral("soundgulp.wav"));
    pet.SoundSleep.setCaption(dir + QStringLiteral("soundsleep.wav"));
    pet.SoundClick.setCaption(dir + QStringLiteral("soundclick.wav"));
    pet.SoundFly.setCaption(dir + QStringLiteral("soundfly.wav"));

    // The order is the row number in Move, so "sleep" sits at row 5 and "f" at row 6. Rows 0 to 5
    // have five frames and rows 6 to 8 have ten, 60 pictures in all: row 6 reads f1 to f10.
    static const char* const letters[9] = {"a", "b", "c", "d", "e", "sleep", "f", "g", "h"};
    for (int r = 0; r <= 8; ++r) {
        const int frames = r >= 6 ? 10 : 5;
        for (int k = 1; k <= frames; ++k) {
            if (!loadInto(pet.Move(k)(r), QString::fromLatin1(letters[r]) + QString::number(k) + ext,
                          standing))
                return fail();
            // A step for every second frame gives two for a row of five and five for a row of ten.
            if (k % 2 == 0) AddOne();
        }
    }
    for (int i = 0; i <= 4; ++i) {
        // File names count from 1 and the controls from 0, so egg1 goes into Egg(0).
        if (!loadInto(pet.Egg(i), QStringLiteral("egg%1").arg(i + 1) + ext, standing)) return fail();
        if (i == 1 || i == 3) AddOne();
    }
    for (int i = 0; i <= 4; ++i) {
        // These use the second extension and are loaded without the standing picture, as they are
        // not compared with it.
        if (!loadInto(pet.Foo(i), QStringLiteral("memory%1").arg(i + 1) + other)) return fail();
        if (i == 1 || i == 3) AddOne();
    }

    // Every game window is made now if it was not yet, then takes its pictures, game by game.
    for (const Game* game : games()) app.game(*game);
    for (const Game* game : games()) {
        GameForm& window = app.game(*game);
        for (const CharacterPicture& p : game->pictures) {
            const QString name = QString::fromLatin1(p.file) + other;
            // A picture that goes into two controls is read once for each.
            for (const auto& control : p.into)
                if (!loadInto(control(window), name)) return fail();
            // The game's own table decides which pictures move the bar.
            if (p.step) AddOne();
        }
    }

    // The character's colours are named after the games they go to.
    FeedFrm& feed = app.game<FeedFrm>();
    FlyFrm& fly = app.game<FlyFrm>();
    MazeFrm& maze = app.game<MazeFrm>();
    PacFrm& pac = app.game<PacFrm>();
    WhackFrm& whack = app.game<WhackFrm>();
    ZapFrm& zap = app.game<ZapFrm>();
    HuntFrm& hunt = app.game<HuntFrm>();

    // The text is a reference to the form's own field and the functions capture locals of LoadPet,
    // so these entries must not outlive this call.
    struct Colour {
        const QString& text;
        std::function<void(const QColor&)> apply;
    };
    const Colour colours[] = {
        {GobblesBG, [&](const QColor& c) { feed.setBackColor(c); }},
        {DodgeBG, [&](const QColor& c) { fly.setBackColor(c); }},
        {MemoryBG, [&](const QColor& c) { hunt.setBackColor(c); }},
        {LabrynthBG, [&](const QColor& c) { maze.setBackColor(c); }},
        {LabrynthFG,
         [&](const QColor& c) {
             for (int i = 0; i <= 89; ++i) maze.V(i).setColor(c);
             for (int i = 0; i <= 89; ++i) maze.H(i).setColor(c);
         }},
        {PacPetBG, [&](const QColor& c) { pac.setBackColor(c); }},
        {PacPetFG,
         [&](const QColor& c) {
             pac.Line1.setColor(c);
             pac.Line2.setColor(c);
             pac.Line3.setColor(c);
             pac.Line4.setColor(c);
         }},
        {WhackBG, [&](const QColor& c) { whack.setBackColor(c); }},
        {WhackFG,
         [&](const QColor& c) {
             for (int i = 0; i <= 5; ++i) whack.Hole(i).setFillColor(c);
         }},
        {CentipetBG, [&](const QColor& c) { zap.setBackColor(c); }},
    };
    // Each colour is applied as soon as it is understood, so a bad text leaves the earlier ones in
    // place, along with all the new pictures.
    for (const Colour& c : colours) {
        const std::optional<QColor> colour = colourFromText(c.text);
        if (!colour) return fail();
        c.apply(*colour);
    }

    // Reached only when everything was loaded. Success sets no flag, so loadingFailed keeps the
    // false that the caller gave it.
    pet.setNeglectCount(0);
    AddOne();
    hide();
    // The bar is emptied for the next loading, since AddOne only ever adds to its width.
    Progress.setWidth(0);
}

}  // namespace nb
