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
    // has a window icon, as a picture) and the text; the server's id of the notification is
    // kept, so that the next one takes its place.
    void notify(const QString& summary, const QString& body) override;

private:
    struct Text {
        QString summary, body;
    };
    void send(const Text& text);
    void answered(QDBusPendingCallWatcher* call);

    // The bus is looked for at the first notification; without one the program stays silent. A
    // bus that has not answered (SessionBus.h) is looked for again at the next.
    enum class Bus { NotYetLooked, There, Missing };
    Bus bus_ = Bus::NotYetLooked;
    bool waiting_ = false;      // a call whose answer (the id) has not come yet
    std::optional<Text> next_;  // asked for meanwhile: sent once the id is known
    uint lastId_ = 0;           // the server's id of what it shows for us, 0 for none
    QObject calls_;             // holds the calls in flight; with it go their answers
};

}  // namespace nb
