#pragma once
// The services as the running program has them: the real clock, a seeded generator, Qt's
// dialogs, nested event loops, Qt Multimedia and the desktop's own viewer.
#include <QObject>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "Services.h"

class QEventLoop;
class QSoundEffect;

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
    int msgBox(const QString& text, int buttons, const QString& title) override;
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

class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;
    void play(const QString& path) override;
    void prepare(const QString& path) override;
    // The file of the sound now playing or last played.
    QString current() const { return current_; }
    // How many sound files have been read.
    int sounds() const { return static_cast<int>(effects_.size()); }

private:
    QSoundEffect& effectFor(const QString& path);

    // One effect per sound file, each read once; a handful of characters' worth at most.
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
    QString current_;
};

class QtShell : public Shell {
public:
    bool open(const QString& target) override;
};

// Turns a filter written as "Text|pattern" into the form the toolkit's file dialogs take.
QString qtFilter(const QString& filter);

}  // namespace nb
