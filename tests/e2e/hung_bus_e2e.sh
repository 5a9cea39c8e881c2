#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A session bus whose daemon is stopped: it accepts connections and never answers. The main
# window must appear all the same, within the usual time, and take keys: F pops up the File menu.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

start_display
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
bus_pid=${bus##*$'\n'}
trap 'kill -CONT "$bus_pid" 2>/dev/null; kill "$bus_pid" 2>/dev/null; stop_display' EXIT
unset AT_SPI_BUS_ADDRESS
kill -STOP "$bus_pid" || fail "could not stop the bus daemon"

start_program
import -window root "$artifacts/hung-bus.png"
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
xdotool key f
wait_for some_other_window || fail "F popped up no menu: the program is not answering"
xdotool key Escape
wait_for no_other_window || fail "Escape left the menu up"
echo "PASS"
