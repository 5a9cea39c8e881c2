// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Scripted stand-ins for everything the program asks of its surroundings.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/Program.h"
#include "app/services/QtServices.h"
#include "app/services/Services.h"
#include "app/ui/Form.h"

namespace nb::test {

// Draws come from a queue; a test that runs it dry fails.
class FakeRandom : public Random {
public:
    double rnd() override;
    void randomize() override { ++reseeds; }
    void push(std::initializer_list<double> values) { queue.insert(queue.end(), values); }
    // Once the queue is empty, draw this value forever instead of failing.
    std::optional<double> fallback;
    std::deque<double> queue;
    int reseeds = 0;
};

class FakeClock : public Clock {
public:
    TimeOfDay now() override { return time; }
    TimeOfDay time{3, true};  // 3 PM: no hour rule applies
};

struct ShownMessage {
    QString text;
    MsgButtons buttons;
    QString title;
};

class FakeDialogs : public Dialogs {
public:
    MsgAnswer msgBox(const QString& text, MsgButtons buttons, const QString& title) override;
    std::optional<QString> openFile(Form* owner, const QString& filter, const QString& folder) override;
    std::optional<QString> saveFile(Form* owner, const QString& filter, const QString& folder) override;
    void popupMenu(Form& form, PopupMenu& menu, int xTwips, int yTwips) override;

    std::vector<ShownMessage> messages;
    std::deque<MsgAnswer> answers;  // message box answers; an empty queue answers OK / the first button
    std::deque<std::optional<QString>> files;  // file dialog results; nullopt is a cancel
    QStringList fileFilters, fileFolders;
    struct Popup {
        QString caption;
        int x, y;
    };
    std::vector<Popup> popups;
    std::deque<QString> menuChoices;  // item names chosen in pop-up menus; empty: none chosen
};

// Plays modal windows: each show runs the next driver, which must hide the window.
class FakeModal : public Modal {
public:
    using Driver = std::function<void(Form&)>;
    void waitHidden(Form& form) override;
    void endProgram() override { ++ended; }
    void push(Driver d) { drivers.push_back(std::move(d)); }
    std::deque<Driver> drivers;
    std::vector<Form*> shown;
    int ended = 0;
};

class FakeSound : public Sound {
public:
    void play(const QString& path) override { played << path; }
    QStringList played;
};

// Every target asked for, in order. The desktop's answer comes when the test gives it.
class FakeShell : public Shell {
public:
    void open(const QString& target, std::function<void()> failed) override {
        opened << target;
        if (!result && failed) failures.push_back(std::move(failed));
    }
    // The desktop answers every open so far: what was to run on a failure runs.
    void answer() {
        auto due = std::move(failures);
        failures.clear();
        for (const auto& failed : due) failed();
    }
    QStringList opened;
    bool result = true;  // whether the desktop finds a viewer
    std::vector<std::function<void()>> failures;
};

// Every notification, in order; the newest takes the place of the one before it on the desktop.
class FakeNotifier : public Notifier {
public:
    struct Notification {
        QString summary, body;
        Urgency urgency;
    };
    void notify(const QString& summary, const QString& body, Urgency urgency) override {
        shown.push_back({summary, body, urgency});
    }
    std::vector<Notification> shown;
};

// The services and a program that uses them, in a temporary program folder.
struct Fixture {
    Fixture();
    ~Fixture();
    QTemporaryDir dir;
    FakeRandom random;
    FakeClock clock;
    FakeDialogs dialogs;
    FakeModal modal;
    FakeSound sound;
    FakeShell shell;
    FakeNotifier notifier;
    Services services;
    std::unique_ptr<Program> program;
    PetFrm& pet();
};

// A window waited on by the toolkit's own modal wait, with stand-ins for everything else.
struct RealModalWindow {
    FakeRandom random;
    FakeClock clock;
    FakeDialogs dialogs;
    QtModal modal;
    FakeSound sound;
    FakeShell shell;
    FakeNotifier notifier;
    Services services{random, clock, dialogs, modal, sound, shell, notifier, {}, {}};
    Form form{services, nullptr};
};

// A tenth of a second of silence as an 8-bit PCM WAV file with the given channel count in its
// header.
QByteArray waveFile(int channels);

// Writes a small but complete character into a folder: every picture (tiny PNGs of distinct
// sizes so that each is its own image), pet.dat with the given lines, and optionally the sounds
// (playable WAV files).
struct TestCharacter {
    QString name = QStringLiteral("Testy");
    QString maxAge = QStringLiteral("100");
    QString petExt = QStringLiteral("png");
    QString otherExt = QStringLiteral("png");
    QStringList colours = {"FFFFFF", "000000", "C0C0FF", "000080", "FFFF00",
                           "000000", "0000FF", "00A000", "6B3A1F", "000000"};
    bool sounds = true;
    QStringList skip = {};  // file names not to write
};
void writeCharacter(const QString& folder, const TestCharacter& wanted = {});
// Every picture file name of a character, in the order a loading reads them.
QStringList characterPictureNames(const QString& petExt = QStringLiteral("png"),
                                  const QString& otherExt = QStringLiteral("png"));
QStringList characterSoundNames();

// Loads a character into the fixture's program as creating a pet does, without the chooser.
bool loadCharacter(Fixture& f, const QString& folder);

}  // namespace nb::test
