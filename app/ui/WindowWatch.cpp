// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowWatch.h"

#include <xcb/xcb.h>

#include <QWidget>
#include <utility>

namespace nb {

WindowWatch::WindowWatch(QWidget& window, std::function<void()> gone)
    : window_(window), gone_(std::move(gone)) {}

bool WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) {
    (void)result;
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    // Qt destroys and remakes its own windows at times; by the time the notice comes, the widget
    // holds another window or none. Only the window it still holds was destroyed by someone else.
    const WId id = window_.internalWinId();
    if (id != 0 && destroyed->window == id && gone_) gone_();
    return false;
}

}  // namespace nb
