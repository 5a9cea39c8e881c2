// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything the program asks of its surroundings. The program gets one Services bundle and
// never reaches for the clock, a random generator, a dialog, the sound card, the shell or the
// desktop's notifications itself, so every rule can be run at any hour, with any draw, without a
// screen or a sound card.
#include <QString>
#include <functional>
#include <optional>

namespace nb {

class Form;
class PopupMenu;

class Random {
public:
    virtual ~Random() = default;
    virtual double rnd() = 0;      // uniform in [0, 1)
    virtual void randomize() = 0;  // reseed from the clock
};

struct TimeOfDay {
    int hour = 12;  // 1 to 12
    bool pm = true;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay now() = 0;
};

// The buttons a message box offers, and the one the user answered with.
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An empty title gives the program's name.
    // Closing the box without a button answers Cancel, or No where there is no Cancel.
    virtual MsgAnswer msgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                             const QString& title = {}) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> openFile(Form* owner, const QString& filter, const QString& folder) = 0;
    virtual std::optional<QString> saveFile(Form* owner, const QString& filter, const QString& folder) = 0;
    // Pops up a menu at a point of a window (twips); returns when the menu has gone, after the
    // chosen item's action has run.
    virtual void popupMenu(Form& form, PopupMenu& menu, int xTwips, int yTwips) = 0;
};

class Modal {
public:
    virtual ~Modal() = default;
    // Returns once the form has been hidden.
    virtual void waitHidden(Form& form) = 0;
    // Ends the program at once.
    virtual void endProgram() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Starts playing a WAV file without waiting for it; a new sound replaces one still playing.
    // Reading the file and talking to the sound server happen elsewhere, never on the caller.
    virtual void play(const QString& path) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // Asks the desktop to open a document or web page, and returns without waiting for it. When
    // the desktop cannot (no opener, or an opener that finds no viewer), `failed` runs later, on
    // the event thread, never before open has returned; without it a failure goes unsaid.
    virtual void open(const QString& target, std::function<void()> failed = {}) = 0;
};

// Critical: the desktop keeps it up until the user dismisses it.
enum class Urgency { Normal, Critical };

class Notifier {
public:
    virtual ~Notifier() = default;
    // Tells the user something through the desktop as a new notification, which pops up, in
    // place of what it told them last, which goes. Never waits for the desktop; where there is
    // nobody to tell, nothing happens and nothing is said.
    virtual void notify(const QString& summary, const QString& body, Urgency urgency) = 0;
    // Run when the user chooses (clicks) what they were told, where the desktop lets them.
    std::function<void()> chosen;
};

struct Services {
    Random& random;
    Clock& clock;
    Dialogs& dialogs;
    Modal& modal;
    Sound& sound;
    Shell& shell;
    Notifier& notifier;
    QString appDir;   // the program's own folder, without a separator at its end
    QString petsDir;  // where the Save and Load dialog opens; empty: the program's folder
};

}  // namespace nb
