// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding out whether a session bus answers, without waiting on one that does not.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <thread>

#include "app/system/SessionBus.h"

namespace nb::test {
namespace {

using namespace std::chrono_literals;

// A listening socket at a path, which accepts nothing by itself: a stopped bus daemon.
struct Listener {
    int fd = -1;
    explicit Listener(const QByteArray& path) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), path.size());
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path.constData();
        EXPECT_EQ(::listen(fd, 4), 0);
    }
    ~Listener() { close(); }
    void close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

TEST(SessionBus, FindsTheSocketLibdbusTriesFirst) {
    const QTemporaryDir runtime;
    const QByteArray dir = runtime.path().toUtf8();
    struct Case {
        const char* address;
        std::optional<BusSocket> socket;
    };
    const Case cases[] = {
        {"unix:path=/run/user/1000/bus", BusSocket{"/run/user/1000/bus", false}},
        {"unix:abstract=/tmp/dbus-AbC123,guid=0123456789abcdef", BusSocket{"/tmp/dbus-AbC123", true}},
        {"unix:guid=01,path=/tmp/with%20space%2cand%3bmore", BusSocket{"/tmp/with space,and;more", false}},
        {"unix:path=/tmp/first;unix:path=/tmp/second", BusSocket{"/tmp/first", false}},
        // What the program cannot ask itself is left to Qt.
        {"tcp:host=localhost,port=1234", std::nullopt},
        {"autolaunch:", std::nullopt},
        {"tcp:host=localhost,port=1;unix:path=/tmp/second", std::nullopt},
        {"unix:tmpdir=/tmp", std::nullopt},
        {"nonsense", std::nullopt},
        // No address: the user's bus in the runtime folder, which is not there.
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(busSocketFor(c.address, dir), c.socket);
    }
    // Once the runtime folder holds a socket named bus, an empty address names it.
    const Listener userBus(dir + "/bus");
    EXPECT_EQ(busSocketFor("", dir), (BusSocket{dir + "/bus", false}));
    EXPECT_EQ(busSocketFor("", ""), std::nullopt);
}

TEST(SessionBus, ASilentDaemonIsNeverWaitedOn) {
    const QTemporaryDir dir;
    const QByteArray path = dir.path().toUtf8() + "/bus";

    // Nobody at the socket, and no socket to ask.
    EXPECT_EQ(BusProbe(BusSocket{path, false}).answerWithin(10s), BusAnswer::Absent);
    EXPECT_EQ(BusProbe(std::nullopt).answer(), BusAnswer::Unknown);

    // Connected, but never answered: the probe says so at once and keeps asking.
    Listener stopped(path);
    const BusProbe probe(BusSocket{path, false});
    EXPECT_EQ(probe.answerWithin(100ms), BusAnswer::Waiting);
    EXPECT_EQ(probe.answer(), BusAnswer::Waiting);
    // The daemon comes back and answers the greeting.
    const int connection = ::accept(stopped.fd, nullptr, nullptr);
    ASSERT_GE(connection, 0);
    char greeting[7] = {};
    ASSERT_EQ(::recv(connection, greeting, sizeof greeting, MSG_WAITALL), ssize_t(sizeof greeting));
    EXPECT_EQ(QByteArray(greeting, sizeof greeting), QByteArray("\0AUTH\r\n", 7));
    const char reply[] = "REJECTED EXTERNAL\r\n";
    ASSERT_EQ(::send(connection, reply, sizeof reply - 1, MSG_NOSIGNAL), ssize_t(sizeof reply - 1));
    EXPECT_EQ(probe.answerWithin(10s), BusAnswer::Answered);
    ::close(connection);

    // A daemon that hangs up without a word refuses Qt too, at once.
    const BusProbe refused(BusSocket{path, false});
    const int second = ::accept(stopped.fd, nullptr, nullptr);
    ASSERT_GE(second, 0);
    ::close(second);
    EXPECT_EQ(refused.answerWithin(10s), BusAnswer::Absent);
}

TEST(SessionBus, AtHandOnlyWhereLibdbusFindsOneWithoutLaunching) {
    const QTemporaryDir withSocket, withFile, empty;
    // A listening socket, as a user bus's is.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(withSocket.filePath(QStringLiteral("bus")));
    ASSERT_LT(path.size(), qsizetype(sizeof address.sun_path));
    std::memcpy(address.sun_path, path.constData(), path.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QFile file(withFile.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const struct {
        const char* what;
        QByteArray address, runtimeDir;
        bool atHand;
    } cases[] = {
        {"an address", "unix:path=/run/user/1000/bus", QByteArray(), true},
        {"the user's bus socket", QByteArray(), QFile::encodeName(withSocket.path()), true},
        {"a file named bus", QByteArray(), QFile::encodeName(withFile.path()), false},
        {"a runtime folder without one", QByteArray(), QFile::encodeName(empty.path()), false},
        {"nothing at all", QByteArray(), QByteArray(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(sessionBusAtHand(c.address, c.runtimeDir), c.atHand) << c.what;
    ::close(fd);
}

TEST(SessionBus, WithoutOneTheAddressIsOneWhereNoBusAnswers) {
    const QTemporaryDir empty;
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS"), runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(empty.path()));
    keepFromLaunchingASessionBus();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), kNoSessionBus);
    // A bus that is there is left as it is.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
    keepFromLaunchingASessionBus();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/user/1000/bus");
    address.isNull() ? qunsetenv("DBUS_SESSION_BUS_ADDRESS") : qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    runtime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtime);
}

}  // namespace
}  // namespace nb::test
