// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClickFocus.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>
#include <cstdlib>

namespace nb {

namespace {

class ClickFocus : public QObject {
public:
    explicit ClickFocus(xcb_connection_t* connection) : QObject(qGuiApp), connection_(connection) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        // A click reaches the native window before the control under it, and only when no
        // modal window blocks that window.
        if (event->type() != QEvent::MouseButtonPress) return false;
        auto* window = qobject_cast<QWindow*>(object);
        if (!window || window->parent() || !(window->flags() & Qt::WindowStaysOnTopHint)) return false;
        if (window->type() == Qt::Popup || window->type() == Qt::ToolTip) return false;
        if (window->flags() & Qt::WindowDoesNotAcceptFocus) return false;
        // Asked of the display, not of the toolkit: the toolkit learns of a lost keyboard only a
        // while after it has gone, and not at all when the window manager takes it for itself.
        const auto id = static_cast<xcb_window_t>(window->winId());
        xcb_get_input_focus_reply_t* focus =
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
        const bool hasIt = focus && focus->focus == id;
        free(focus);
        if (hasIt) return false;
        const auto time = static_cast<xcb_timestamp_t>(static_cast<QMouseEvent*>(event)->timestamp());
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, id, time ? time : XCB_CURRENT_TIME);
        xcb_flush(connection_);
        return false;
    }

private:
    xcb_connection_t* connection_;
};

}  // namespace

void installClickFocus() {
    static const bool installed = [] {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (x11 && x11->connection()) qGuiApp->installEventFilter(new ClickFocus(x11->connection()));
        return true;
    }();
    (void)installed;
}

}  // namespace nb
