// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Counts the frame changes of X windows, the way the X server sees them: every time something is
// drawn into a window, the server reports damage (the DAMAGE extension). What a program puts on
// the screen in one go (one flush of its drawing, which may be a few rectangles) comes within a
// millisecond or two; a new frame of an animation comes 50 ms or more later. So reports within
// 10 ms of the last counted one are the same frame change.
//
//   nestorby_frame_changes WINDOW...   one line per frame change: the window (as given) and the
//                                      time (seconds since the epoch, the clock of `date +%s.%N`)
//
// It watches the windows from outside, so the programs that draw into them are measured as they
// are, with nothing of their own counting.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

double now() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: nestorby_frame_changes WINDOW...\n", stderr);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("nestorby_frame_changes: no X display\n", stderr);
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fputs("nestorby_frame_changes: the X server has no DAMAGE extension\n", stderr);
        return 1;
    }
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));

    struct Watched {
        std::string name;
        xcb_damage_damage_t damage;
        xcb_timestamp_t last = 0;
        bool counted = false;
    };
    std::map<xcb_drawable_t, Watched> windows;
    for (int i = 1; i < argc; ++i) {
        const auto id = static_cast<xcb_drawable_t>(std::strtoul(argv[i], nullptr, 0));
        const xcb_damage_damage_t d = xcb_generate_id(x);
        xcb_damage_create(x, d, id, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        windows[id] = Watched{argv[i], d};
    }
    xcb_flush(x);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        if ((event->response_type & 0x7f) == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            const auto w = windows.find(notify->drawable);
            if (w != windows.end()) {
                Watched& watched = w->second;
                // The server's time in milliseconds, which wraps after 49 days.
                if (!watched.counted || xcb_timestamp_t(notify->timestamp - watched.last) > 10) {
                    std::printf("%s %.3f\n", watched.name.c_str(), now());
                    watched.last = notify->timestamp;
                    watched.counted = true;
                }
                // Repaired, so that the next drawing is reported again.
                xcb_damage_subtract(x, watched.damage, XCB_NONE, XCB_NONE);
                xcb_flush(x);
            }
        }
        free(event);
    }
    xcb_disconnect(x);
    return 0;
}
