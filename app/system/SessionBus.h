// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Finding the desktop session's message bus without ever starting one. Asked for the session
// bus, libdbus connects to DBUS_SESSION_BUS_ADDRESS, else to $XDG_RUNTIME_DIR/bus, and else, on
// an X display, runs dbus-launch, which starts a bus of its own that outlives the program. A
// program started outside a desktop session (from a bare X session, over ssh, by cron) must
// leave nothing running behind it.
#include <QByteArray>

namespace nb {

// Whether the session bus is one libdbus finds without launching: an address is given, or
// runtimeDir holds the user's bus socket.
bool sessionBusAtHand(const QByteArray& address, const QByteArray& runtimeDir);
bool sessionBusAtHand();  // from this process's environment

// Where no session bus is at hand, points this process's DBUS_SESSION_BUS_ADDRESS to
// kNoSessionBus, so that no part of the toolkit starts one (its accessibility bridge looks for
// its bus on the session bus when the first window shows, and the desktop's theme plug-ins may
// too); the programs it starts see no bus either. To be called before the application object
// exists. Where a bus is at hand, nothing changes.
void keepFromLaunchingASessionBus();

// An address at which no bus can ever answer: a connection to it fails at once.
inline constexpr char kNoSessionBus[] = "unix:path=/dev/null";

}  // namespace nb
