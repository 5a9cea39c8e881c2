// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Notifications through the desktop's notification service (org.freedesktop.Notifications on
// the session bus), which GNOME, KDE, Xfce and the lighter desktops' daemons all provide.
#include <QObject>
#include <QString>
#include <optional>

#include "Services.h"

class QDBusPendingCallWatcher;

namespace nb {

class DesktopNotifications : public Notifier {
public:
    DesktopNotifications();
    ~DesktopNotifications() override;

    // The program's name, its icon (by the name of its desktop entry and, when the application
    // has a window icon, as a picture), the text and the urgency. Each is a new notification:
    // the one before is closed first. A notification that replaced one in place would not pop
    // up again on every desktop (Plasma shows no replacement of one that has timed out). Where
    // the server offers actions, the notification's default action runs `chosen`.
    void notify(const QString& summary, const QString& body, Urgency urgency) override;

    // What the server sent: an action the user chose, a notification it closed.
    void actionInvoked(uint id, const QString& key);
    void notificationClosed(uint id);

private:
    struct Text {
        QString summary, body;
        Urgency urgency;
    };
    void send(const Text& text);
    void answered(QDBusPendingCallWatcher* call);
    void toldCapabilities(QDBusPendingCallWatcher* call);
    void sendNext();

    // The bus is looked for at the first notification; without one the program stays silent. A
    // bus that has not answered (SessionBus.h) is looked for again at the next.
    enum class Bus { NotYetLooked, There, Missing };
    Bus bus_ = Bus::NotYetLooked;
    bool actions_ = false;      // the server offers actions
    bool waiting_ = false;      // a call whose answer (the capabilities, an id) has not come yet
    std::optional<Text> next_;  // asked for meanwhile: sent once the answer is in
    uint lastId_ = 0;           // the server's id of what it shows for us, 0 for none
    uint newestId_ = 0;         // the id of the newest one, shown or closed since
    QObject calls_;             // holds the calls in flight and the signals' receiver
};

}  // namespace nb
