// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop notifications against a real message bus. Qt connects to the session bus once per
// process, so each case runs in a child process of its own (a death test that must exit with 0),
// with the bus it names. What a child prints once its case starts must be nothing at all, as the
// program's must be when there is nobody to tell; a failed check says what went wrong there.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariantMap>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/services/DesktopNotifications.h"
#include "app/system/SessionBus.h"

namespace nb::test {
namespace {

// Marks the start of a case on stderr: what the test program printed as it started comes before.
const char kStart[] = "case:";
const char kNothingSaid[] = "case:$";
void startChild() {
    std::fputs(kStart, stderr);
    std::fflush(stderr);
}

// Reports a failed check of a child on stderr and remembers that the child failed.
bool childFailed = false;
void check(bool ok, const QString& what) {
    if (ok) return;
    std::fprintf(stderr, "%s\n", qPrintable(what));
    childFailed = true;
}

// The bus of a child, if it has one: it goes with the child.
QProcess* childBus = nullptr;

// Ends a child: exit status 0 when every check held. What Qt prints while it takes itself down
// at the end of a run is no concern here.
[[noreturn]] void endChild() {
    if (childBus) {
        childBus->kill();
        childBus->waitForFinished();
    }
    std::fflush(stderr);
    std::_Exit(childFailed ? 1 : 0);
}

// A notification server that records each call and answers with ids 41, 42, ...; told to, it
// fails the next call instead.
class RecordingServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString appName;
        uint replacesId;
        QString appIcon, summary, body;
        QVariantMap hints;
    };
    std::vector<Call> calls;
    bool failNext = false;
    uint nextId = 41;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList&, const QVariantMap& hints, int) {
        calls.push_back({appName, replacesId, appIcon, summary, body, hints});
        if (failNext) {
            failNext = false;
            sendErrorReply(QDBusError::Failed, QStringLiteral("not now"));
            return 0;
        }
        return nextId++;
    }
};

// A message bus of our own, for the rest of a child's life.
struct PrivateBus {
    QProcess daemon;
    QString address;
    PrivateBus() {
        childBus = &daemon;
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                     QStringLiteral("--print-address")});
        if (daemon.waitForReadyRead(10000)) address = QString::fromUtf8(daemon.readLine()).trimmed();
        check(!address.isEmpty(), QStringLiteral("dbus-daemon gave no address: ") + daemon.errorString());
    }
};

// Runs the event loop until the server has had `count` calls, for up to ten seconds.
bool waitForCalls(const RecordingServer& server, size_t count) {
    const QDeadlineTimer deadline(10000);
    while (server.calls.size() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return server.calls.size() >= count;
}

// The image-data hint as the server receives it.
struct Picture {
    int width = 0, height = 0, rowstride = 0, bits = 0, channels = 0;
    bool alpha = false;
    QByteArray data;
};
Picture pictureOf(const QVariantMap& hints) {
    Picture p;
    const QDBusArgument arg = hints.value(QStringLiteral("image-data")).value<QDBusArgument>();
    arg.beginStructure();
    arg >> p.width >> p.height >> p.rowstride >> p.alpha >> p.bits >> p.channels >> p.data;
    arg.endStructure();
    return p;
}

// Two notifications with no session bus to send them to.
[[noreturn]] void withoutBus(const char* address, const QString& runtimeDir) {
    startChild();
    if (address)
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", runtimeDir.toUtf8());
    qunsetenv("DISPLAY");
    DesktopNotifications notifier;
    notifier.notify(QStringLiteral("Pip is being neglected"), QStringLiteral("4 more"));
    notifier.notify(QStringLiteral("Pip has died"), QStringLiteral("aged 15"));
    QCoreApplication::processEvents();
    endChild();
}

// Three notifications to a server on this very thread, the second asked for before the first
// has had its answer.
[[noreturn]] void replacing() {
    startChild();
    PrivateBus bus;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    QCoreApplication::setApplicationName(QStringLiteral("Nestorby"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.nestorby.Nestorby"));
    QPixmap red(64, 64);
    red.fill(QColor(255, 0, 0));
    QGuiApplication::setWindowIcon(QIcon(red));

    QDBusConnection serverBus = QDBusConnection::connectToBus(bus.address, QStringLiteral("server"));
    RecordingServer server;
    check(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")),
          QStringLiteral("could not take the notification service's name"));
    serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                             QDBusConnection::ExportAllSlots);

    DesktopNotifications notifier;
    // A notifier that waited for the server's answer would hang here until the call timed out.
    notifier.notify(QStringLiteral("first"), QStringLiteral("one"));
    notifier.notify(QStringLiteral("second"), QStringLiteral("two"));
    check(server.calls.empty(), QStringLiteral("notify() waited for the server"));
    check(waitForCalls(server, 2), QStringLiteral("the server did not get both notifications"));
    notifier.notify(QStringLiteral("third"), QStringLiteral("three"));
    check(waitForCalls(server, 3), QStringLiteral("the server did not get the third notification"));
    if (server.calls.size() != 3) endChild();

    // The second waited for the first one's id.
    const uint replaced[] = {0, 41, 42};
    const char* summaries[] = {"first", "second", "third"};
    for (int i = 0; i < 3; ++i) {
        const RecordingServer::Call& c = server.calls[i];
        check(c.replacesId == replaced[i],
              QStringLiteral("call %1 replaced %2, not %3").arg(i).arg(c.replacesId).arg(replaced[i]));
        check(c.summary == QLatin1String(summaries[i]), QStringLiteral("summary ") + c.summary);
        check(c.appName == QStringLiteral("Nestorby"), QStringLiteral("app name ") + c.appName);
        check(c.appIcon == QStringLiteral("io.github.nestorby.Nestorby"),
              QStringLiteral("icon ") + c.appIcon);
        check(c.hints.value(QStringLiteral("desktop-entry")).toString() ==
                  QStringLiteral("io.github.nestorby.Nestorby"),
              QStringLiteral("no desktop entry hint"));
    }
    check(server.calls[1].body == QStringLiteral("two"), QStringLiteral("body ") + server.calls[1].body);
    const Picture p = pictureOf(server.calls[0].hints);
    check(p.width == 64 && p.height == 64 && p.rowstride == 256 && p.alpha && p.bits == 8 &&
              p.channels == 4 && p.data.size() == 64 * 256,
          QStringLiteral("image-data %1x%2, row %3, %4 bytes")
              .arg(p.width)
              .arg(p.height)
              .arg(p.rowstride)
              .arg(p.data.size()));
    // Red, green, blue, alpha, in this order.
    check(p.data.startsWith(QByteArray("\xff\x00\x00\xff", 4)),
          QStringLiteral("the icon's first pixel is ") + QString::fromLatin1(p.data.left(4).toHex()));
    endChild();
}

// A server that refuses one notification, between two it shows.
[[noreturn]] void afterAFailure() {
    startChild();
    PrivateBus bus;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    QDBusConnection serverBus = QDBusConnection::connectToBus(bus.address, QStringLiteral("server"));
    RecordingServer server;
    serverBus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                             QDBusConnection::ExportAllSlots);

    DesktopNotifications notifier;
    notifier.notify(QStringLiteral("shown"), QString());
    check(waitForCalls(server, 1), QStringLiteral("the first notification never came"));
    server.failNext = true;
    // One at a time: asked for while the one before is in flight, only the newest would be sent.
    notifier.notify(QStringLiteral("refused"), QString());
    check(waitForCalls(server, 2), QStringLiteral("the refused notification never came"));
    notifier.notify(QStringLiteral("after"), QString());
    check(waitForCalls(server, 3), QStringLiteral("the notification after a failure never came"));
    if (server.calls.size() != 3) endChild();
    // What the desktop shows is still the first one: the next takes its place.
    check(server.calls[1].replacesId == 41, QStringLiteral("the refused one did not replace the first"));
    check(server.calls[2].replacesId == 41,
          QStringLiteral("after a failure the next replaced %1").arg(server.calls[2].replacesId));
    endChild();
}

// Notifications while the bus daemon is stopped (it takes connections and answers nothing), and
// once it goes on again.
[[noreturn]] void stoppedBus() {
    startChild();
    PrivateBus bus;
    QDBusConnection serverBus = QDBusConnection::connectToBus(bus.address, QStringLiteral("server"));
    RecordingServer server;
    check(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")),
          QStringLiteral("could not take the notification service's name"));
    serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                             QDBusConnection::ExportAllSlots);
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    ::kill(pid_t(bus.daemon.processId()), SIGSTOP);

    // A notifier that connected now would wait until the daemon goes on: for ever.
    DesktopNotifications notifier;
    notifier.notify(QStringLiteral("Pip is being neglected"), QStringLiteral("4 more"));
    notifier.notify(QStringLiteral("Pip is being neglected"), QStringLiteral("3 more"));

    ::kill(pid_t(bus.daemon.processId()), SIGCONT);
    check(sessionBus().answerWithin(std::chrono::seconds(10)) == BusAnswer::Answered,
          QStringLiteral("the bus did not answer once it went on"));
    notifier.notify(QStringLiteral("Pip has died"), QStringLiteral("aged 15"));
    check(waitForCalls(server, 1), QStringLiteral("nothing reached the server once the bus answered"));
    check(server.calls.size() == 1 && server.calls[0].summary == QStringLiteral("Pip has died"),
          QStringLiteral("the server had %1 calls").arg(server.calls.size()));
    endChild();
}

TEST(DesktopNotifications, WithoutASessionBusNothingHappensAndNothingIsSaid) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QTemporaryDir runtime;  // holds no bus socket
    // No address; an empty one; one whose socket is not there.
    const char* addresses[] = {nullptr, "", "unix:path=/nonexistent/nestorby-test/bus"};
    for (const char* address : addresses) {
        SCOPED_TRACE(address ? address : "(unset)");
        EXPECT_EXIT(withoutBus(address, runtime.path()), testing::ExitedWithCode(0), kNothingSaid);
    }
}

TEST(DesktopNotifications, AStoppedBusIsNotWaitedOnAndIsUsedOnceItAnswers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(stoppedBus(), testing::ExitedWithCode(0), kNothingSaid);
}

TEST(DesktopNotifications, EachNotificationReplacesTheLastWithoutWaitingForTheServer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(replacing(), testing::ExitedWithCode(0), kNothingSaid);
}

TEST(DesktopNotifications, AFailedCallLeavesTheLastNotificationToBeReplaced) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(afterAFailure(), testing::ExitedWithCode(0), kNothingSaid);
}

}  // namespace
}  // namespace nb::test

#include "desktop_notifications_test.moc"
