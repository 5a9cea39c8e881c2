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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>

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
// at the end of a run is no concern here. A child runs its test from the start, and so makes
// the test's temporary folder anew, which this exit would leave behind: it names the folder.
[[noreturn]] void endChild(const QString& ownTemporaryDir = {}) {
    if (childBus) {
        childBus->kill();
        childBus->waitForFinished();
    }
    if (!ownTemporaryDir.isEmpty()) QDir(ownTemporaryDir).removeRecursively();
    std::fflush(stderr);
    std::_Exit(childFailed ? 1 : 0);
}

// A notification server that records each call, in order, and answers Notify with ids 41, 42,
// ...; told to, it fails the next Notify instead. It offers actions when told to.
class RecordingServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString method;  // "Notify", "CloseNotification" or "GetCapabilities"
        QString appName;
        uint id;  // Notify: replaces_id; CloseNotification: the id it closes
        QString appIcon, summary, body;
        QStringList actions;
        QVariantMap hints;
    };
    std::vector<Call> calls;
    bool failNext = false;
    bool offersActions = false;
    uint nextId = 41;
    size_t count(const QString& method) const {
        return std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.method == method; });
    }
    std::vector<Call> notifies() const {
        std::vector<Call> out;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                     [](const Call& c) { return c.method == QLatin1String("Notify"); });
        return out;
    }
    // Each call as "method id", in order.
    QStringList methodsAndIds() const {
        QStringList all;
        for (const Call& c : calls) all << QStringLiteral("%1 %2").arg(c.method).arg(c.id);
        return all;
    }

public slots:
    QStringList GetCapabilities() {
        calls.push_back({QStringLiteral("GetCapabilities"), {}, 0, {}, {}, {}, {}, {}});
        QStringList caps{QStringLiteral("body")};
        if (offersActions) caps << QStringLiteral("actions");
        return caps;
    }
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int) {
        calls.push_back(
            {QStringLiteral("Notify"), appName, replacesId, appIcon, summary, body, actions, hints});
        if (failNext) {
            failNext = false;
            sendErrorReply(QDBusError::Failed, QStringLiteral("not now"));
            return 0;
        }
        return nextId++;
    }
    void CloseNotification(uint id) {
        calls.push_back({QStringLiteral("CloseNotification"), {}, id, {}, {}, {}, {}, {}});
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

// The server on a connection of its own to the bus, as a desktop's server is.
struct ServerOnBus {
    QDBusConnection bus;
    RecordingServer server;
    explicit ServerOnBus(const QString& address)
        : bus(QDBusConnection::connectToBus(address, QStringLiteral("server"))) {
        check(bus.registerService(QStringLiteral("org.freedesktop.Notifications")),
              QStringLiteral("could not take the notification service's name"));
        bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                           QDBusConnection::ExportAllSlots);
    }
    void emitSignal(const char* name, const QVariantList& arguments) {
        QDBusMessage signal =
            QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                       QStringLiteral("org.freedesktop.Notifications"), QLatin1String(name));
        signal.setArguments(arguments);
        bus.send(signal);
    }
};

// Runs the event loop until the condition holds, for up to ten seconds.
bool waitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return condition();
}
bool waitForNotifies(const RecordingServer& server, size_t count) {
    return waitUntil([&] { return server.count(QStringLiteral("Notify")) >= count; });
}

// The urgency hint as the server received it: a byte, or -1 for none or another type.
int urgencyOf(const QVariantMap& hints) {
    const QVariant v = hints.value(QStringLiteral("urgency"));
    return v.metaType() == QMetaType::fromType<uchar>() ? v.value<uchar>() : -1;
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

// Two notifications with no session bus to send them to, on an X display where libdbus could
// launch one; then what the toolkit's own parts do at start-up (the accessibility bridge asks
// Qt for the session bus), once the program has kept libdbus from launching.
[[noreturn]] void withoutBus(const char* address, const QString& runtimeDir, const QString& display) {
    startChild();
    if (address)
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", runtimeDir.toUtf8());
    qputenv("DISPLAY", display.toUtf8());
    DesktopNotifications notifier;
    notifier.notify(QStringLiteral("Pip is being neglected"), QStringLiteral("4 more"), Urgency::Normal);
    notifier.notify(QStringLiteral("Pip has died"), QStringLiteral("aged 15"), Urgency::Critical);
    QCoreApplication::processEvents();
    keepFromLaunchingASessionBus();
    check(!QDBusConnection::sessionBus().isConnected(), QStringLiteral("a session bus was found"));
    endChild(runtimeDir);
}

// As the toolkit asks for the session bus where nothing keeps libdbus from launching one.
[[noreturn]] void launching(const QString& runtimeDir, const QString& display) {
    startChild();
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", runtimeDir.toUtf8());
    qputenv("DISPLAY", display.toUtf8());
    QDBusConnection::sessionBus();
    endChild(runtimeDir);
}

void setUpApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Nestorby"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.nestorby.Nestorby"));
    QPixmap red(64, 64);
    red.fill(QColor(255, 0, 0));
    QGuiApplication::setWindowIcon(QIcon(red));
}

// Notifications to a server on this very thread that offers actions; the user chooses them
// meanwhile.
[[noreturn]] void eachANewOne() {
    startChild();
    PrivateBus bus;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    setUpApplication();
    ServerOnBus s(bus.address);
    s.server.offersActions = true;

    DesktopNotifications notifier;
    int chosen = 0;
    notifier.chosen = [&chosen] { ++chosen; };
    // A notifier that waited for the server's answer would hang here until the call timed out.
    // Asked for before the server has said what it offers, only the newest is sent.
    notifier.notify(QStringLiteral("first"), QStringLiteral("one"), Urgency::Normal);
    notifier.notify(QStringLiteral("second"), QStringLiteral("two"), Urgency::Critical);
    check(s.server.calls.empty(), QStringLiteral("notify() waited for the server"));
    check(waitForNotifies(s.server, 1), QStringLiteral("the server got no notification"));
    notifier.notify(QStringLiteral("third"), QStringLiteral("three"), Urgency::Normal);
    check(waitForNotifies(s.server, 2), QStringLiteral("the server did not get the third notification"));
    // The third timed out, and the user then clicked it in the desktop's history: the server
    // tells both, in this order.
    s.emitSignal("NotificationClosed", {uint(42), uint(1)});
    s.emitSignal("ActionInvoked", {uint(42), QStringLiteral("default")});
    check(waitUntil([&] { return chosen == 1; }), QStringLiteral("choosing the notification did nothing"));
    notifier.notify(QStringLiteral("fourth"), QStringLiteral("four"), Urgency::Critical);
    check(waitForNotifies(s.server, 3), QStringLiteral("the server did not get the fourth notification"));
    // Neither an old notification nor another action is the newest's default action.
    s.emitSignal("ActionInvoked", {uint(41), QStringLiteral("default")});
    s.emitSignal("ActionInvoked", {uint(43), QStringLiteral("later")});
    s.emitSignal("ActionInvoked", {uint(43), QStringLiteral("default")});
    check(waitUntil([&] { return chosen >= 2; }), QStringLiteral("choosing the fourth did nothing"));
    QCoreApplication::processEvents();
    check(chosen == 2, QStringLiteral("chosen %1 times, not twice").arg(chosen));

    // In order: what the server offers, the second, the second closed, the third, and the fourth
    // with nothing to close, the third having gone by itself. Each is new: none replaces one.
    const QStringList seen = s.server.methodsAndIds();
    const QStringList expected = {QStringLiteral("GetCapabilities 0"), QStringLiteral("Notify 0"),
                                  QStringLiteral("CloseNotification 41"), QStringLiteral("Notify 0"),
                                  QStringLiteral("Notify 0")};
    check(seen == expected, QStringLiteral("the calls were: ") + seen.join(QStringLiteral(", ")));
    const std::vector<RecordingServer::Call> n = s.server.notifies();
    if (n.size() != 3) endChild();
    const char* summaries[] = {"second", "third", "fourth"};
    const int urgencies[] = {2, 1, 2};  // critical, normal, critical
    for (int i = 0; i < 3; ++i) {
        const RecordingServer::Call& c = n[i];
        check(c.summary == QLatin1String(summaries[i]), QStringLiteral("summary ") + c.summary);
        check(urgencyOf(c.hints) == urgencies[i],
              QStringLiteral("%1: urgency %2").arg(c.summary).arg(urgencyOf(c.hints)));
        check(c.actions == QStringList({QStringLiteral("default"), QStringLiteral("Show the pet")}),
              QStringLiteral("%1: actions %2").arg(c.summary, c.actions.join(u',')));
        check(c.appName == QStringLiteral("Nestorby"), QStringLiteral("app name ") + c.appName);
        check(c.appIcon == QStringLiteral("io.github.nestorby.Nestorby"),
              QStringLiteral("icon ") + c.appIcon);
        check(c.hints.value(QStringLiteral("desktop-entry")).toString() ==
                  QStringLiteral("io.github.nestorby.Nestorby"),
              QStringLiteral("no desktop entry hint"));
    }
    check(n[1].body == QStringLiteral("three"), QStringLiteral("body ") + n[1].body);
    const Picture p = pictureOf(n[0].hints);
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

// A notification carries the default action only where the server offers actions and choosing
// it does something.
[[noreturn]] void actionsOnlyWhereTheyWork() {
    startChild();
    PrivateBus bus;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    ServerOnBus s(bus.address);
    struct Case {
        bool offered, chosenSet;
    };
    const Case cases[] = {{false, true}, {true, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        s.server.offersActions = cases[i].offered;
        DesktopNotifications notifier;
        if (cases[i].chosenSet) notifier.chosen = [] {};
        notifier.notify(QStringLiteral("Pip is being neglected"), QString(), Urgency::Normal);
        check(waitForNotifies(s.server, i + 1), QStringLiteral("no notification"));
        if (s.server.notifies().size() != i + 1) endChild();
        const QStringList actions = s.server.notifies().back().actions;
        check(actions.isEmpty(), QStringLiteral("offered %1, chosen set %2: actions %3")
                                     .arg(cases[i].offered)
                                     .arg(cases[i].chosenSet)
                                     .arg(actions.join(u',')));
    }
    endChild();
}

// A server that refuses one notification, between two it shows.
[[noreturn]] void afterAFailure() {
    startChild();
    PrivateBus bus;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    ServerOnBus s(bus.address);

    DesktopNotifications notifier;
    notifier.notify(QStringLiteral("shown"), QString(), Urgency::Normal);
    check(waitForNotifies(s.server, 1), QStringLiteral("the first notification never came"));
    s.server.failNext = true;
    // One at a time: asked for while the one before is in flight, only the newest would be sent.
    notifier.notify(QStringLiteral("refused"), QString(), Urgency::Normal);
    check(waitForNotifies(s.server, 2), QStringLiteral("the refused notification never came"));
    notifier.notify(QStringLiteral("after"), QString(), Urgency::Critical);
    check(waitForNotifies(s.server, 3), QStringLiteral("the notification after a failure never came"));
    // The first went as the refused one came; after it, nothing of ours was left to close.
    const QStringList seen = s.server.methodsAndIds();
    const QStringList expected = {QStringLiteral("GetCapabilities 0"), QStringLiteral("Notify 0"),
                                  QStringLiteral("CloseNotification 41"), QStringLiteral("Notify 0"),
                                  QStringLiteral("Notify 0")};
    check(seen == expected, QStringLiteral("the calls were: ") + seen.join(QStringLiteral(", ")));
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
    notifier.notify(QStringLiteral("Pip is being neglected"), QStringLiteral("4 more"), Urgency::Normal);
    notifier.notify(QStringLiteral("Pip is being neglected"), QStringLiteral("3 more"), Urgency::Normal);

    ::kill(pid_t(bus.daemon.processId()), SIGCONT);
    check(sessionBus().answerWithin(std::chrono::seconds(10)) == BusAnswer::Answered,
          QStringLiteral("the bus did not answer once it went on"));
    notifier.notify(QStringLiteral("Pip has died"), QStringLiteral("aged 15"), Urgency::Critical);
    check(waitForNotifies(server, 1), QStringLiteral("nothing reached the server once the bus answered"));
    check(server.notifies().size() == 1 && server.notifies()[0].summary == QStringLiteral("Pip has died"),
          QStringLiteral("the server had %1 notifications").arg(server.notifies().size()));
    endChild();
}

// An X server of our own, where libdbus would launch a bus for want of one. A death test's child
// runs the test from its start again: it finds the parent's display in the environment and
// starts none of its own.
struct PrivateDisplay {
    static constexpr char kVariable[] = "NESTORBY_TEST_DISPLAY";
    QProcess server;
    QString name = qEnvironmentVariable(kVariable);
    PrivateDisplay() {
        if (!name.isEmpty()) return;
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("64x64x24")});
        if (server.waitForReadyRead(10000)) name = u':' + QString::fromUtf8(server.readLine()).trimmed();
        qputenv(kVariable, name.toUtf8());
    }
    ~PrivateDisplay() {
        if (server.state() == QProcess::NotRunning) return;
        qunsetenv(kVariable);
        server.terminate();
        server.waitForFinished();
    }
};

// The processes whose environment names this display and whose command line names this
// program, as dbus-launch leaves them behind.
std::vector<pid_t> processesOn(const QString& display, const QByteArray& program) {
    std::vector<pid_t> found;
    const QByteArray wanted = "DISPLAY=" + display.toUtf8();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number) continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly) || !cmdline.readAll().contains(program)) continue;
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(wanted)) continue;
        found.push_back(pid);
    }
    return found;
}

TEST(DesktopNotifications, WithoutASessionBusNothingHappensNothingIsSaidAndNoBusIsStarted) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(QFileInfo(QStringLiteral("/usr/bin/dbus-launch")).isExecutable())
        << "without dbus-launch (dbus-x11) no bus could be started anyway";
    const PrivateDisplay display;
    ASSERT_FALSE(display.name.isEmpty()) << "Xvfb did not start";
    const QTemporaryDir runtime;  // holds no bus socket
    // No address; an empty one; one whose socket is not there.
    const char* addresses[] = {nullptr, "", "unix:path=/nonexistent/nestorby-test/bus"};
    for (const char* address : addresses) {
        SCOPED_TRACE(address ? address : "(unset)");
        EXPECT_EXIT(withoutBus(address, runtime.path(), display.name), testing::ExitedWithCode(0),
                    kNothingSaid);
        EXPECT_TRUE(processesOn(display.name, "dbus-launch").empty());
    }
    // The same look finds the bus that the toolkit starts where nothing keeps it from that.
    EXPECT_EXIT(launching(runtime.path(), display.name), testing::ExitedWithCode(0), "");
    const std::vector<pid_t> launched = processesOn(display.name, "dbus-launch");
    EXPECT_FALSE(launched.empty()) << "the check for a launched bus could not see one";
    for (const pid_t pid : launched) ::kill(pid, SIGTERM);
}

TEST(DesktopNotifications, AStoppedBusIsNotWaitedOnAndIsUsedOnceItAnswers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(stoppedBus(), testing::ExitedWithCode(0), kNothingSaid);
}

TEST(DesktopNotifications, EachIsANewNotificationAndTheDefaultActionRunsChosen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(eachANewOne(), testing::ExitedWithCode(0), kNothingSaid);
}

TEST(DesktopNotifications, TheDefaultActionOnlyWhereTheServerOffersActionsAndItDoesSomething) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(actionsOnlyWhereTheyWork(), testing::ExitedWithCode(0), kNothingSaid);
}

TEST(DesktopNotifications, AFailedCallLeavesNothingToClose) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(afterAFailure(), testing::ExitedWithCode(0), kNothingSaid);
}

}  // namespace
}  // namespace nb::test

#include "desktop_notifications_test.moc"
