// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SessionBus.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QList>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <thread>

namespace nb {

namespace {

// A value of a D-Bus address: every byte but a few may be written as %XX.
QByteArray unescaped(const QByteArray& value) {
    return QByteArray::fromPercentEncoding(value);
}

bool isSocket(const QByteArray& path) {
    struct stat info = {};
    return ::stat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Connects, says the greeting that opens every D-Bus connection (a zero byte, then AUTH without a
// mechanism, which a daemon answers with the mechanisms it takes) and waits for any answer.
BusAnswer ask(const BusSocket& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t room = sizeof(address.sun_path) - 1;
    if (socket.name.isEmpty() || std::size_t(socket.name.size()) > room) return BusAnswer::Unknown;
    char* to = address.sun_path + (socket.abstract ? 1 : 0);
    std::memcpy(to, socket.name.constData(), socket.name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + (socket.abstract ? 1 : 0) +
                                               socket.name.size() + (socket.abstract ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return BusAnswer::Unknown;
    int connected;
    do connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length);
    while (connected != 0 && errno == EINTR);
    BusAnswer answer = BusAnswer::Absent;
    static const char kGreeting[] = "\0AUTH\r\n";
    if (connected == 0 && ::send(fd, kGreeting, sizeof kGreeting - 1, MSG_NOSIGNAL) == sizeof kGreeting - 1) {
        char reply[64];
        ssize_t got;
        do got = ::recv(fd, reply, sizeof reply, 0);
        while (got < 0 && errno == EINTR);
        // A daemon that hangs up at once refuses Qt as well, and at once.
        answer = got > 0 ? BusAnswer::Answered : BusAnswer::Absent;
    }
    ::close(fd);
    return answer;
}

}  // namespace

std::optional<BusSocket> busSocketFor(const QByteArray& address, const QByteArray& runtimeDir) {
    if (address.isEmpty()) {
        // As libdbus looks for the session bus without an address: the user's bus, if there is one.
        const QByteArray userBus = runtimeDir + "/bus";
        if (!runtimeDir.isEmpty() && isSocket(userBus)) return BusSocket{userBus, false};
        return std::nullopt;
    }
    // libdbus tries the addresses in turn; the first is the one that matters here.
    const QByteArray first = address.split(';').first();
    const qsizetype colon = first.indexOf(':');
    if (colon < 0 || first.left(colon) != "unix") return std::nullopt;
    for (const QByteArray& pair : first.mid(colon + 1).split(',')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0) continue;
        const QByteArray key = pair.left(eq);
        if (key == "path") return BusSocket{unescaped(pair.mid(eq + 1)), false};
        if (key == "abstract") return BusSocket{unescaped(pair.mid(eq + 1)), true};
    }
    return std::nullopt;
}

struct BusProbe::Shared {
    mutable std::mutex mutex;
    mutable std::condition_variable answered;
    BusAnswer answer = BusAnswer::Waiting;
};

BusProbe::BusProbe(std::optional<BusSocket> socket) : shared_(std::make_shared<Shared>()) {
    if (!socket) {
        shared_->answer = BusAnswer::Unknown;
        return;
    }
    // Detached: a silent daemon keeps the thread waiting, for as long as the program runs if
    // need be, and nothing else waits for it.
    std::thread([shared = shared_, socket = *socket] {
        const BusAnswer answer = ask(socket);
        const std::lock_guard lock(shared->mutex);
        shared->answer = answer;
        shared->answered.notify_all();
    }).detach();
}

BusProbe::~BusProbe() = default;

BusAnswer BusProbe::answer() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->answer;
}

BusAnswer BusProbe::answerWithin(std::chrono::milliseconds most) const {
    std::unique_lock lock(shared_->mutex);
    shared_->answered.wait_for(lock, most, [this] { return shared_->answer != BusAnswer::Waiting; });
    return shared_->answer;
}

const BusProbe& sessionBus() {
    static const BusProbe probe(
        busSocketFor(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qgetenv("XDG_RUNTIME_DIR")));
    return probe;
}

bool sessionBusMayBeAsked() {
    // A daemon that answers does so within a few milliseconds of the program's start, long before
    // the first window is built; a little longer is allowed once, for a machine that is busy,
    // and then a silent bus is not waited on again.
    static std::atomic<bool> waited{false};
    const bool first = !waited.exchange(true);
    const BusAnswer answer =
        sessionBus().answerWithin(first ? std::chrono::milliseconds(250) : std::chrono::milliseconds(0));
    return answer != BusAnswer::Waiting;
}

bool sessionBusAtHand(const QByteArray& address, const QByteArray& runtimeDir) {
    if (!address.isEmpty()) return true;
    if (runtimeDir.isEmpty()) return false;
    // As libdbus takes it: a socket there that belongs to this user.
    struct stat bus = {};
    const QByteArray socket = runtimeDir + "/bus";
    return ::stat(socket.constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == ::getuid();
}

bool sessionBusAtHand() {
    return sessionBusAtHand(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qgetenv("XDG_RUNTIME_DIR"));
}

void keepFromLaunchingASessionBus() {
    if (!sessionBusAtHand()) qputenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus);
}

namespace {
QByteArray& heldBack() {
    static QByteArray address;
    return address;
}
}  // namespace

void keepToolkitOffASilentSessionBus() {
    if (sessionBusMayBeAsked()) return;
    QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // No address: the bus that libdbus finds in the runtime folder, the one the probe asked.
    if (address.isEmpty()) address = "unix:path=" + qgetenv("XDG_RUNTIME_DIR") + "/bus";
    heldBack() = address;
    qputenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus);
}

QByteArray heldBackSessionBusAddress() {
    return heldBack();
}

}  // namespace nb
