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

# A Wayland session with XWayland: the main window is an X window, and the start is quiet.
start_program
log="$artifacts/wayland_e2e.log"
xprop -id "$main" WM_CLASS | grep -q '"Nestorby"' || fail "the window on XWayland is not the program's"
sleep 0.5
[ -s "$log" ] && fail "the program wrote: $(head -c 400 "$log")"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=

# No X server: the program runs natively on Wayland, and nothing of it appears on X.
env -u DISPLAY "$program" >"$artifacts/wayland_native.log" 2>&1 &
app_pid=$!
sleep 3
kill -0 "$app_pid" 2>/dev/null || fail "without X the program did not keep running: $(head -c 400 "$artifacts/wayland_native.log")"
xdotool search --name '^Nestorby$' >/dev/null 2>&1 && fail "without DISPLAY the program still used X"
echo PASS
