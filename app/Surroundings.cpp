// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Surroundings.h"

#include <langinfo.h>
#include <sys/socket.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <clocale>

namespace nb {

namespace {

// Either item is enough, a file called help.html or a folder called characters, so a folder
// holding just one of them still counts.
bool holdsProgramFiles(const QString& folder) {
    return QFileInfo(folder + QStringLiteral("/help.html")).isFile() ||
           QFileInfo(folder + QStringLiteral("/characters")).isDir();
}

}  // namespace

ProgramFolder findProgramFolder(const QString& binaryDir) {
    const QString beside = QDir::cleanPath(binaryDir);
    if (holdsProgramFiles(beside)) return {beside, false};
    // The ".." is resolved in the text of the path alone: a binary in /usr/bin gives
    // /usr/share/nestorby.
    const QString shared = QDir::cleanPath(beside + QStringLiteral("/../share/nestorby"));
    if (holdsProgramFiles(shared)) return {shared, true};
    // With neither place holding the files, installed stays false, so petsFolder may still pick
    // the binary's own folder if it is writable.
    return {beside, false};
}

QString dataHome(const QString& xdgDataHome, const QString& home) {
    // An empty string is not an absolute path, so an unset variable takes the fallback just as a
    // relative one does.
    if (QDir::isAbsolutePath(xdgDataHome)) return QDir::cleanPath(xdgDataHome);
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

QString petsFolder(const ProgramFolder& program, bool programFolderWritable, const QString& dataHome) {
    if (!program.installed && programFolderWritable) return program.path;
    return QDir::cleanPath(dataHome + QStringLiteral("/nestorby/pets"));
}

QByteArray qtPlatformFor(const QByteArray& qtQpaPlatform, const QByteArray& waylandDisplay,
                         const QByteArray& display) {
    // Both displays must be named before X is preferred: without a Wayland one there is nothing to
    // steer away from, and without an X one there is no server to try first.
    if (!qtQpaPlatform.isEmpty() || waylandDisplay.isEmpty() || display.isEmpty()) return {};
    return QByteArrayLiteral("xcb;wayland");
}

QByteArray utf8LocaleName(QByteArray name) {
    if (const qsizetype dot = name.indexOf('.'); dot != -1) name.truncate(dot);
    // The cut at the dot already drops a modifier that follows a codeset; this one serves names
    // without a codeset, so that "de_DE@euro" gives "de_DE.UTF-8".
    if (const qsizetype at = name.indexOf('@'); at != -1) name.truncate(at);
    return name + ".UTF-8";
}

}  // namespace nb

namespace nb {

Places findPlaces(const QString& binaryDir) {
    const ProgramFolder program = findProgramFolder(binaryDir);
    const QString data = dataHome(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
    return {program.path, petsFolder(program, QFileInfo(program.path).isWritable(), data)};
}

void chooseQtPlatform() {
    const QByteArray platform =
        qtPlatformFor(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

void chooseUtf8CharacterType() {
    // A locale the system lacks leaves the process in "C", whose character type is not UTF-8.
    std::setlocale(LC_ALL, "");
    // Asks about the locale in force at the moment of the call, so the same check serves again
    // after each setlocale below.
    const auto isUtf8 = [] {
        const QByteArray codeset(nl_langinfo(CODESET));
        return codeset.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
               codeset.compare("utf8", Qt::CaseInsensitive) == 0;
    };
    if (isUtf8()) return;
    // Qt's own choices, in its order.
    const QByteArray candidates[] = {utf8LocaleName(std::setlocale(LC_CTYPE, nullptr)),
                                     QByteArrayLiteral("C.UTF-8"), QByteArrayLiteral("C.utf8")};
    QByteArray chosen;
    for (const QByteArray& name : candidates) {
        // setlocale returns null and changes nothing for a locale the system lacks. The first
        // candidate that passes both tests stays in force.
        if (std::setlocale(LC_CTYPE, name.constData()) && isUtf8()) {
            chosen = name;
            break;
        }
    }
    if (chosen.isEmpty()) return;
    // Qt sets its locale from the environment again, where LC_ALL would override the character
    // type: what LC_ALL says for everything else, LANG says just as well.
    const QByteArray all = qgetenv("LC_ALL");
    // The single categories go too: LC_ALL outranked them, but they would outrank LANG. With
    // LC_ALL=C and C.UTF-8 chosen, LANG becomes C and LC_CTYPE becomes C.UTF-8.
    if (!all.isEmpty()) {
        for (const char* category :
             {"LC_ALL", "LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_ADDRESS",
              "LC_IDENTIFICATION", "LC_MEASUREMENT", "LC_NAME", "LC_PAPER", "LC_TELEPHONE"})
            qunsetenv(category);
        qputenv("LANG", all);
    }
    qputenv("LC_CTYPE", chosen);
}

namespace {
// Sets one of Qt's environment variables unless the user has set it.
void defaultTo(const char* name, const QByteArray& value) {
    // A variable set to an empty value counts as set and is kept.
    if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
}
}  // namespace

void interpretRegularExpressions() {
    defaultTo("QT_ENABLE_REGEXP_JIT", "0");
}

void sendPixelsWithoutSharedMemory() {
    defaultTo("QT_XCB_NO_MITSHM", "1");
}

void makeRoomForFramesOnTheDisplayConnection() {
    // Null before the application object exists and on any platform but X, which ends the function
    // below.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const int fd = xcb_get_file_descriptor(connection);
    // The system doubles what it is asked for, within its own limit (net.core.wmem_max).
    constexpr int kWanted = 208 * 1024;
    int bytes = 0;
    socklen_t size = sizeof bytes;
    // Linux reports the doubled size, so the comparison is with 2 * 212992 = 425984 bytes; a
    // buffer already that large is never shrunk.
    if (getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &bytes, &size) != 0 || bytes >= 2 * kWanted) return;
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kWanted, sizeof kWanted);
}

}  // namespace nb
