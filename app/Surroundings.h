// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program decides about its surroundings before any window exists: where its own
// files are, where the user's saved pets go, and which window system to speak to.
#include <QByteArray>
#include <QString>

namespace nb {

struct ProgramFolder {
    QString path;            // without a separator at its end
    bool installed = false;  // found under ../share/nestorby rather than beside the binary
};

// The folder holding help.html and the shipped characters: beside the binary (a build tree or a
// copy the user unpacked somewhere), or ../share/nestorby when installed. Falls back to the
// binary's own folder when neither holds them.
ProgramFolder findProgramFolder(const QString& binaryDir);

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not an absolute path.
QString dataHome(const QString& xdgDataHome, const QString& home);

// Where the Save and Load dialog opens: the program's folder while the user can write there
// (a build tree, a portable copy), otherwise the user's own pets folder under dataHome. An
// installed program folder belongs to the package manager and never counts as writable.
QString petsFolder(const ProgramFolder& program, bool programFolderWritable, const QString& dataHome);

// The Qt platform to ask for at start-up, or empty to leave Qt's own choice. A Wayland
// compositor ignores a native window's wish to stay on top and its position, so in a Wayland
// session with an X server at hand (XWayland) the program talks X, falling back to Wayland
// should that server not answer. A platform the user chose always wins.
QByteArray qtPlatformFor(const QByteArray& qtQpaPlatform, const QByteArray& waylandDisplay,
                         const QByteArray& display);

// The UTF-8 twin of a locale's name, as Qt forms it: "de_DE.ISO-8859-15@euro" gives "de_DE.UTF-8",
// "C" gives "C.UTF-8".
QByteArray utf8LocaleName(QByteArray name);

}  // namespace nb

namespace nb {

struct Places {
    QString programFolder;
    QString petsFolder;
};

// The program's folder and the pets folder for a program started from binaryDir, by this
// user in this environment.
Places findPlaces(const QString& binaryDir);

// Sets QT_QPA_PLATFORM as qtPlatformFor decides; call before the application object exists.
void chooseQtPlatform();

// Qt works in UTF-8: where the locale's character type is another (no locale set at all, as on a
// new system or for a service, or LANG=C), Qt switches to a UTF-8 one itself, and Qt 6.8 says so
// on standard error at every start. Choosing that same character type first keeps the start
// quiet; the rest of the locale (messages, numbers, dates, sorting) stays as the user set it.
// A locale that this system lacks (LANG=fr_FR.UTF-8 where no French locale was generated) leaves
// the process in "C", so it gets the same UTF-8 character type; the program's texts still follow
// the environment's language. To be called before the application object exists; does nothing
// where the locale already is UTF-8.
void chooseUtf8CharacterType();

// The file dialogs match a few names against their filters with regular expressions, which Qt
// would first compile to machine code: that brings in PCRE2's JIT compiler and keeps a block of
// executable memory for the rest of the day. Matched by the interpreter, they give the same
// results. To be called before the first regular expression; a choice the user made stands.
void interpretRegularExpressions();

// Qt hands an X server each window's picture in memory the two share, and must then wait for the
// server to finish reading it before it paints that window again: a round trip for every frame
// the pet shows. Our windows are small and little of them changes at a time, so sending those
// pixels along the connection costs the program and the server less than the wait does, and
// the memory stays the same (the picture moves from the shared segment into our own). To be
// called before the application object exists; a value the user set is left as it is.
void sendPixelsWithoutSharedMemory();

// Sent along the connection, a frame of the pet is some 50 to 60 KB. The system takes more on a
// local socket only while less than a quarter of its send buffer waits unread, so with the
// usual buffer of 208 KB the little request that follows a large frame waited, asleep, until
// the X server had read the frame: an extra wake-up for a third of the frames. A buffer twice
// the usual size takes a frame and what follows it at once. To be called once the application
// object exists; does nothing but on X.
void makeRoomForFramesOnTheDisplayConnection();

}  // namespace nb
