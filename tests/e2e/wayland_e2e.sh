#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# In a Wayland session the program talks to the session's X server (XWayland), where staying
# on top and centring work; with no X server it runs on Wayland itself. Both under weston's
# headless back end.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
unset QT_QPA_PLATFORM

runtime=$(mktemp -d)
chmod 0700 "$runtime"
# XWayland's socket folder, as an X server would make it.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
socket=nestorby-wayland-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --xwayland --socket="$socket" \
  --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null; stop_display; rm -rf "$runtime"' EXIT
wait_for grep -q 'xserver listening on display' "$runtime/weston.log" ||
  { cat "$runtime/weston.log"; fail "weston started no XWayland"; }
xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" | head -n 1)
# As a Wayland session sets them; Qt alone would then pick Wayland.
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket DISPLAY=$xdisplay XDG_SESSION_TYPE=wayland

# A Wayland session with XWayland: the main window is an X window, and the start, up to the
# window painted, is quiet.
start_program
log="$artifacts/wayland_e2e.log"
xprop -id "$main" WM_CLASS | grep -q '"Nestorby"' || fail "the window on XWayland is not the program's"
[ -s "$log" ] && fail "the program wrote: $(head -c 400 "$log")"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=

# No X server: the program runs natively on Wayland, and nothing of it appears on X. The Wayland
# library logs the program's requests (WAYLAND_DEBUG; objects are "name@id" up to libwayland
# 1.22, "name#id" after): its window is up once the surface of the top-level named Nestorby has
# been given a picture.
native_log=$artifacts/wayland_native.log
env -u DISPLAY WAYLAND_DEBUG=client "$program" >"$native_log" 2>&1 &
app_pid=$!
shown_on_wayland() {
  kill -0 "$app_pid" 2>/dev/null || fail "without X the program did not keep running: $(grep -v '^\[' "$native_log" | head -c 400)"
  awk '
    function ids(line,   parts, n, i, k) {  # the object numbers a request names, in order
      n = split(substr(line, index(line, "->") + 2), parts, /[^0-9]+/)
      for (i = 1; i <= n; i++) if (parts[i] != "") id[++k] = parts[i]
    }
    /-> xdg_wm_base[@#][0-9]+\.get_xdg_surface\(/ { ids($0); surface[id[2]] = id[3] }
    /-> xdg_surface[@#][0-9]+\.get_toplevel\(/ { ids($0); toplevel[id[2]] = surface[id[1]] }
    /-> xdg_toplevel[@#][0-9]+\.set_title\("Nestorby"\)/ { ids($0); main = toplevel[id[1]] }
    main != "" && $0 ~ ("-> wl_surface[@#]" main "\\.attach\\(wl_buffer[@#]") { found = 1 }
    END { exit !found }' "$native_log"
}
wait_for shown_on_wayland || fail "without X the program showed no window on Wayland"
xdotool search --name '^Nestorby$' >/dev/null 2>&1 && fail "without DISPLAY the program still used X"
echo PASS
