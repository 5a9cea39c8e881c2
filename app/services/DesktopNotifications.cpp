// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopNotifications.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QVariantMap>

#include "app/system/SessionBus.h"

namespace {

// A picture as the notification service takes it in its "image-data" hint: 8-bit RGBA rows.
struct ImageData {
    QImage image;
};

QDBusArgument& operator<<(QDBusArgument& out, const ImageData& data) {
    const QImage& i = data.image;
    out.beginStructure();
    out << i.width() << i.height() << static_cast<int>(i.bytesPerLine()) << true << 8 << 4
        << QByteArray(reinterpret_cast<const char*>(i.constBits()), static_cast<int>(i.sizeInBytes()));
    out.endStructure();
    return out;
}

// Only ever sent; Qt's registration asks for both directions.
const QDBusArgument& operator>>(const QDBusArgument& in, ImageData&) {
    return in;
}

}  // namespace

Q_DECLARE_METATYPE(ImageData)

namespace nb {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");

// The session bus, or, where it was held back from the toolkit for not answering at start-up, a
// connection of our own to it once it does.
QDBusConnection notificationBus() {
    const QByteArray heldBack = heldBackSessionBusAddress();
    if (heldBack.isEmpty()) return QDBusConnection::sessionBus();
    return QDBusConnection::connectToBus(QString::fromUtf8(heldBack), QStringLiteral("nestorby-session"));
}
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kDefaultAction = QStringLiteral("default");

// The program's icon as the servers that show a picture beside the text want it; null when the
// application has none (not a desktop program, or the tests).
QImage iconPicture() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull()) return {};
    return icon.pixmap(QSize(64, 64), 1.0).toImage().convertToFormat(QImage::Format_RGBA8888);
}

QDBusMessage call(const char* method) {
    return QDBusMessage::createMethodCall(kService, kPath, kService, QLatin1String(method));
}

}  // namespace

// Receives the server's signals, which QtDBus delivers to slots only.
class NotificationSignals : public QObject {
    Q_OBJECT
public:
    NotificationSignals(DesktopNotifications& n, QObject* parent) : QObject(parent), n_(n) {}
public slots:
    void ActionInvoked(uint id, const QString& key) { n_.actionInvoked(id, key); }
    void NotificationClosed(uint id, uint) { n_.notificationClosed(id); }

private:
    DesktopNotifications& n_;
};

DesktopNotifications::DesktopNotifications() = default;

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::notify(const QString& summary, const QString& body, Urgency urgency) {
    if (bus_ == Bus::NotYetLooked) {
        // Asking Qt for a session bus that is not there would have libdbus launch one; connecting
        // to a bus that does not answer would stop the program until it does, so such a bus is
        // looked at again at the next notification.
        if (!sessionBusMayBeAsked()) return;
        bus_ = sessionBusAtHand() && notificationBus().isConnected() ? Bus::There : Bus::Missing;
        if (bus_ == Bus::There) {
            qDBusRegisterMetaType<ImageData>();
            QDBusConnection bus = notificationBus();
            auto* receiver = new NotificationSignals(*this, &calls_);
            bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), receiver,
                        SLOT(ActionInvoked(uint, QString)));
            bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), receiver,
                        SLOT(NotificationClosed(uint, uint)));
            // What the server offers decides whether a notification carries its default action.
            waiting_ = true;
            auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call("GetCapabilities")), &calls_);
            QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &calls_,
                             [this](QDBusPendingCallWatcher* w) { toldCapabilities(w); });
        }
    }
    if (bus_ == Bus::Missing) return;
    // Until the server has said what it offers, and then the id of the last one (which is to
    // be closed), the newest waits; an older one still waiting is not worth showing any more.
    if (waiting_) {
        next_ = Text{summary, body, urgency};
        return;
    }
    send({summary, body, urgency});
}

void DesktopNotifications::send(const Text& text) {
    QDBusConnection bus = notificationBus();
    if (lastId_ != 0) {
        // The bus keeps the order of our calls: the old one goes before the new one comes.
        QDBusMessage close = call("CloseNotification");
        close << lastId_;
        bus.send(close);
        lastId_ = 0;
    }
    // A desktop entry's name is also the name of its icon in the icon theme.
    const QString desktopId = QGuiApplication::desktopFileName();
    QVariantMap hints;
    if (!desktopId.isEmpty()) hints.insert(QStringLiteral("desktop-entry"), desktopId);
    const QImage picture = iconPicture();
    if (!picture.isNull())
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(ImageData{picture}));
    const uchar urgency = text.urgency == Urgency::Critical ? 2 : 1;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(urgency));
    QStringList actions;
    if (actions_ && chosen)
        actions << kDefaultAction << QCoreApplication::translate("DesktopNotifications", "Show the pet");
    QDBusMessage notify = call("Notify");
    notify << QCoreApplication::applicationName() << uint(0) << desktopId << text.summary << text.body
           << actions << hints << -1;
    waiting_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), &calls_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &calls_,
                     [this](QDBusPendingCallWatcher* w) { answered(w); });
}

void DesktopNotifications::answered(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    waiting_ = false;
    // Without an answer (no server, or one that failed) nothing of ours is shown.
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isValid()) lastId_ = newestId_ = reply.value();
    sendNext();
}

void DesktopNotifications::toldCapabilities(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    waiting_ = false;
    const QDBusPendingReply<QStringList> reply = *call;
    actions_ = reply.isValid() && reply.value().contains(QStringLiteral("actions"));
    sendNext();
}

void DesktopNotifications::sendNext() {
    if (!next_) return;
    const Text text = *next_;
    next_.reset();
    send(text);
}

void DesktopNotifications::actionInvoked(uint id, const QString& key) {
    // The server may tell that it closed the notification before it tells the action.
    if (id != 0 && id == newestId_ && key == kDefaultAction && chosen) chosen();
}

void DesktopNotifications::notificationClosed(uint id) {
    // Gone already (timed out, dismissed): nothing to close before the next one.
    if (id != 0 && id == lastId_) lastId_ = 0;
}

}  // namespace nb

#include "DesktopNotifications.moc"
