// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "app/system/SessionBus.h"

namespace nb::test {
namespace {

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
