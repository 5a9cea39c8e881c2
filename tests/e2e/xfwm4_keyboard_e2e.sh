#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Under Xfce's window manager, an ordinary window that lay over the pet closes, and the keyboard
# stays with the window manager while it counts the pet as the active window. A click on the pet
# must give it the keyboard again: F then pops up the File menu. Keys are typed to whatever has
# the keyboard, never sent to a window by name.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
command -v xfwm4 >/dev/null || fail "xfwm4 is not installed (scripts/deps.sh)"

start_display
# The window manager reads its settings over a session bus of its own.
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
bus_pid=${bus##*$'\n'}
xfwm4 --replace --compositor=off >"$artifacts/xfwm4.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" "$bus_pid" 2>/dev/null; stop_display' EXIT
wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" || fail "xfwm4 did not start"

focus_is() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# given_keyboard WINDOW X Y: waits for the window to have the keyboard. xfwm4 gives it to a new
# window as it maps, but on a loaded machine it now and then gives it none (the keyboard stays
# with its own window, and no window is active); a click at X, Y (the screen's) then gives it,
# as it would the user.
given_keyboard() {
  wait_seconds=5 wait_for focus_is "$1" && return 0
  echo "xfwm4 gave the new window $1 no keyboard; a click gives it"
  xdotool mousemove "$2" "$3" click 1
  wait_for focus_is "$1"
}
menu_from_f() {  # menu_from_f WHEN: F must pop up the File menu, which Escape closes again
  xdotool key f
  wait_for some_other_window || fail "F popped up no menu $1 (keyboard with $(xdotool getwindowfocus))"
  xdotool key Escape
  wait_for no_other_window || fail "Escape left the menu up"
}

start_program
read -r mx my mw mh < <(xwininfo -id "$main" |
  awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
given_keyboard "$main" $((mx + mw - 20)) $((my + mh - 4)) || fail "the new main window did not get the keyboard"
menu_from_f "at start"

# An ordinary window over the pet takes the keyboard, and closes.
xmessage -geometry "+$((mx + 20))+$((my + 20))" "an ordinary window" &
other_pid=$!
wait_for sh -c "xdotool search --onlyvisible --name '^xmessage\$'" || fail "the ordinary window did not map"
other=$(xdotool search --onlyvisible --name '^xmessage$' | head -n 1)
given_keyboard "$other" $((mx + 30)) $((my + 30)) || fail "the ordinary window did not get the keyboard"
kill "$other_pid"
wait "$other_pid" 2>/dev/null
wait_for sh -c "xprop -id $main _NET_WM_STATE | grep -q _NET_WM_STATE_FOCUSED" ||
  fail "xfwm4 did not count the pet as active once the other window closed"
echo "after the ordinary window closed, the keyboard is with $(xdotool getwindowfocus) (the pet is $main)"

# A click on the window's background, below the frame and right of the clock.
xdotool mousemove $((mx + mw - 20)) $((my + mh - 4)) click 1
wait_for focus_is "$main" || fail "a click on the pet did not give it the keyboard"
xdotool key f
wait_for some_other_window || fail "F popped up no menu after a click on the pet"
import -window root "$artifacts/xfwm4-keyboard.png"
xdotool key Escape
wait_for no_other_window || fail "Escape left the menu up"
echo "PASS"
