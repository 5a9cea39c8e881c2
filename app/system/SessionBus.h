// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether the desktop's session bus answers, found out without ever waiting on it.
//
// Qt's D-Bus connection waits until the bus daemon has answered, with no time limit, and every
// later use of D-Bus in the process waits behind it: a bus daemon that accepts connections but
// never answers (stopped, or stuck) would keep the main window from ever appearing, since Qt's
// accessibility bridge connects while the first window is built. The program therefore asks the
// bus itself first, on a thread of its own, and lets nothing of Qt's D-Bus near a bus that has
// not answered.
#include <QByteArray>
#include <chrono>
#include <memory>
#include <optional>

namespace nb {

// A bus daemon's listening socket: a path, or a name in the abstract namespace.
struct BusSocket {
    QByteArray name;
    bool abstract = false;
    bool operator==(const BusSocket&) const = default;
};

// The socket that libdbus would try first for a session bus address ("unix:path=…" or
// "unix:abstract=…", values %-escaped, several addresses separated by ";"), or, for an empty
// address, the user's bus in the runtime folder ("$XDG_RUNTIME_DIR/bus", when that is a socket).
// nullopt where the address leaves it to something the program cannot ask itself (tcp,
// autolaunch, a launcher): there the bus is left to Qt as it is.
std::optional<BusSocket> busSocketFor(const QByteArray& address, const QByteArray& runtimeDir);

enum class BusAnswer {
    Unknown,   // no socket to ask: Qt finds the bus its own way
    Waiting,   // connected, no answer yet
    Answered,  // the daemon answered
    Absent,    // nobody listens there: a connection fails at once
};

// Asks a bus daemon to name its ways of signing in, the first step of every D-Bus connection,
// and notes whether it answered. Never blocks its caller; the asking thread lives on while the
// daemon stays silent, and ends when it answers or hangs up.
class BusProbe {
public:
    explicit BusProbe(std::optional<BusSocket> socket);
    ~BusProbe();
    BusProbe(const BusProbe&) = delete;
    BusProbe& operator=(const BusProbe&) = delete;

    BusAnswer answer() const;
    // The answer once it is known, or Waiting after `most`.
    BusAnswer answerWithin(std::chrono::milliseconds most) const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

// The session bus of the process, as DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR name it: asked
// at the first call, which main makes before anything else.
const BusProbe& sessionBus();

// Whether Qt may connect to the session bus now without waiting: false only while the bus has
// been found connected but silent.
bool sessionBusMayBeAsked();

// Whether the session bus is one libdbus finds without launching: an address is given, or
// runtimeDir holds the user's bus socket. Asked for the session bus, libdbus connects to
// DBUS_SESSION_BUS_ADDRESS, else to $XDG_RUNTIME_DIR/bus, and else, on an X display, runs
// dbus-launch, which starts a bus of its own that outlives the program. A program started outside
// a desktop session (from a bare X session, over ssh, by cron) must leave nothing running.
bool sessionBusAtHand(const QByteArray& address, const QByteArray& runtimeDir);
bool sessionBusAtHand();  // from this process's environment

// Where no session bus is at hand, points this process's DBUS_SESSION_BUS_ADDRESS to
// kNoSessionBus, so that no part of the toolkit starts one (its accessibility bridge looks for
// its bus on the session bus when the first window shows, and the desktop's theme plug-ins may
// too); the programs it starts see no bus either. To be called before the application object
// exists and before sessionBus() is first asked. Where a bus is at hand, nothing changes.
void keepFromLaunchingASessionBus();

// An address at which no bus can ever answer: a connection to it fails at once.
inline constexpr char kNoSessionBus[] = "unix:path=/dev/null";

// Where the session bus has not answered by the time the toolkit starts (see
// sessionBusMayBeAsked), keeps the whole toolkit off it: besides the accessibility bridge, the
// desktop theme asks the bus for the desktop's settings while the application object is made,
// and would wait there for ever. DBUS_SESSION_BUS_ADDRESS then names kNoSessionBus, and the
// address it held is kept for what may use the bus once it answers. To be called before the
// application object exists.
void keepToolkitOffASilentSessionBus();

// The session bus's address that keepToolkitOffASilentSessionBus took from the toolkit, or empty
// where it took none.
QByteArray heldBackSessionBusAddress();

}  // namespace nb
