#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, builds and starts Nestorby. On a machine without a display it starts the program
# under a virtual display instead, saves a screenshot and says where; it fails, saying why, when
# the display or the program ended before the screenshot or the screenshot shows no window.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# Quiet unless something goes wrong: the build's output is shown only when it fails.
log=$(mktemp)
if ! "$here/scripts/build.sh" >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
program="$here/build/bin/nestorby"

if { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; } || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

shot="$here/build/nestorby-screenshot.png"
rm -f "$shot"
set +e
# The end-to-end runs' own display helpers: a display that is ours alone (start_display), a
# runtime folder when there is no session to give one, the program started on it and its main
# window waited for (start_program, which logs to build/run.log), a screenshot in
# build/failure-run.png on failure, and everything stopped at the end.
set -- "$program" "$here/build"
source "$here/tests/e2e/lib.sh"
alive() {
  kill -0 "$xvfb_pid" 2>/dev/null || fail "the virtual display ($DISPLAY) ended"
  kill -0 "$app_pid" 2>/dev/null || fail "Nestorby ended: $(head -c 600 "$here/build/run.log")"
}
start_display
start_program
# Once the first frame is painted.
sleep 0.5
alive
import -window root "$shot" 2>/dev/null || fail "no screenshot could be taken"
alive
# The window's part of the screenshot holds a picture, not one flat colour.
read -r x y w h < <(xwininfo -id "$main" |
  awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
       END {print x, y, w, h}')
colours=$(convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -format '%k' info: 2>/dev/null)
[ "${colours:-0}" -gt 16 ] || fail "the screenshot shows no window ($colours colours where the main window is)"
echo "No display here: Nestorby ran on a virtual display ($DISPLAY)."
echo "Screenshot saved to $shot"
