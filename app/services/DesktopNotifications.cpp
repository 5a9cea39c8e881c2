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
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// The program's icon as the servers that show a picture beside the text want it; null when the
// application has none (not a desktop program, or the tests).
QImage iconPicture() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull()) return {};
    return icon.pixmap(QSize(64, 64), 1.0).toImage().convertToFormat(QImage::Format_RGBA8888);
}

}  // namespace

DesktopNotifications::DesktopNotifications() = default;

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::notify(const QString& summary, const QString& body) {
    if (bus_ == Bus::NotYetLooked) {
        // Connecting to a bus that does not answer would stop the program until it does; such a
        // bus is looked at again at the next notification.
        if (!sessionBusMayBeAsked()) return;
        bus_ = QDBusConnection::sessionBus().isConnected() ? Bus::There : Bus::Missing;
        if (bus_ == Bus::There) qDBusRegisterMetaType<ImageData>();
    }
    if (bus_ == Bus::Missing) return;
    // Until the server has told us the id of the last one, the next could not replace it.
    if (waiting_) {
        next_ = Text{summary, body};
        return;
    }
    send({summary, body});
}

void DesktopNotifications::send(const Text& text) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // A desktop entry's name is also the name of its icon in the icon theme.
    const QString desktopId = QGuiApplication::desktopFileName();
    QVariantMap hints;
    if (!desktopId.isEmpty()) hints.insert(QStringLiteral("desktop-entry"), desktopId);
    const QImage picture = iconPicture();
    if (!picture.isNull())
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(ImageData{picture}));
    call << QCoreApplication::applicationName() << lastId_ << desktopId << text.summary << text.body
         << QStringList() << hints << -1;
    waiting_ = true;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), &calls_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &calls_,
                     [this](QDBusPendingCallWatcher* w) { answered(w); });
}

void DesktopNotifications::answered(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    waiting_ = false;
    // Without an answer (no server, or one that failed) the desktop still shows what it showed.
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isValid()) lastId_ = reply.value();
    if (next_) {
        const Text text = *next_;
        next_.reset();
        send(text);
    }
}

}  // namespace nb
