// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SessionBus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QtGlobal>

namespace nb {

bool sessionBusAtHand(const QByteArray& address, const QByteArray& runtimeDir) {
    if (!address.isEmpty()) return true;
    if (runtimeDir.isEmpty()) return false;
    // As libdbus takes it: a socket there that belongs to this user.
    struct stat bus {};
    const QByteArray socket = runtimeDir + "/bus";
    return ::stat(socket.constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == ::getuid();
}

bool sessionBusAtHand() {
    return sessionBusAtHand(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qgetenv("XDG_RUNTIME_DIR"));
}

void keepFromLaunchingASessionBus() {
    if (!sessionBusAtHand()) qputenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus);
}

}  // namespace nb
