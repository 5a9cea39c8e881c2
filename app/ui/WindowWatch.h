// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ends the program when its main window is destroyed from outside (a tool or window manager
// destroying the X window outright), so that no process lives on without a window.
#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace nb {

class WindowWatch : public QAbstractNativeEventFilter {
public:
    WindowWatch(QWidget& window, std::function<void()> gone);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget& window_;
    std::function<void()> gone_;
};

}  // namespace nb
