// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The services as the running program has them: the real clock, a seeded generator, Qt's
// dialogs, nested event loops and the desktop's own viewer (sound: PulseSound.h).
#include <QObject>
#include <random>
#include <vector>

#include "Services.h"

class QEventLoop;

namespace nb {

class QtRandom : public Random {
public:
    QtRandom();
    double rnd() override;
    void randomize() override;

private:
    std::mt19937_64 engine_;
};

class QtClock : public Clock {
public:
    TimeOfDay now() override;
};

class QtDialogs : public Dialogs {
public:
    MsgAnswer msgBox(const QString& text, MsgButtons buttons, const QString& title) override;
    std::optional<QString> openFile(Form* owner, const QString& filter, const QString& folder) override;
    std::optional<QString> saveFile(Form* owner, const QString& filter, const QString& folder) override;
    void popupMenu(Form& form, PopupMenu& menu, int xTwips, int yTwips) override;
};

class QtModal : public Modal {
public:
    void waitHidden(Form& form) override;
    void endProgram() override;

private:
    std::vector<QEventLoop*> loops_;
    bool ending_ = false;
};

// Opens through xdg-open, whose exit status says whether it found a viewer; where there is no
// xdg-open, through Qt's own means (the desktop portal, a browser known by name).
class QtShell : public Shell {
public:
    void open(const QString& target, std::function<void()> failed) override;
};

// Turns a filter written as "Text|pattern" into the form the toolkit's file dialogs take.
QString qtFilter(const QString& filter);

// Hands back what the program holds and no longer uses: the toolkit's cache of drawn pieces of
// windows and the heap's free pages, which the allocator keeps in the middle of the heap for
// allocations that never come. Called when a window or a loading has just ended, and once after
// start-up.
void releaseUnusedMemory();
// The same once the program has been back in its main loop for a moment, so that what the
// caller is about to free goes too; calls in quick succession release once, and none while a
// modal window (a game, a dialog) or a menu is up.
void releaseUnusedMemorySoon();

}  // namespace nb
