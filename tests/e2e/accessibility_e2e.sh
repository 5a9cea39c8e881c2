#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program with the desktop's accessibility bus, as a screen reader finds it: a
# private session bus, the AT-SPI bus launcher and registry, and Qt's bridge switched on. The
# accessible tree of the main window lists the four care buttons and the four needs meters by
# name, in the language of the run (E2E_LANG, see lib.sh), each meter with its value in percent
# of full.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
# Debian's python3, which has pyatspi (python3-pyatspi), whatever python3 comes first on PATH.
python=/usr/bin/python3
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || fail "at-spi-bus-launcher is not installed (at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is not installed (python3-pyatspi)"

start_display
work=$(mktemp -d)
bus_group=
stop_buses() {
  # The session bus, the bus launcher, the accessibility bus and its registry were started in a
  # process group of their own.
  [ -n "$bus_group" ] && kill -- "-$bus_group" 2>/dev/null
  rm -rf "$work"
  stop_display
}
trap stop_buses EXIT

# A session bus of our own, and the accessibility bus behind it; nothing of the desktop leaks in.
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
unset AT_SPI_BUS_ADDRESS
setsid bash -c '
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$1/bus" &
  while [ ! -s "$1/bus" ] && kill -0 $! 2>/dev/null; do sleep 0.05; done
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$1/bus") exec "$2" --launch-immediately
' bash "$work" "$launcher" >"$work/launcher.log" 2>&1 &
bus_group=$!
wait_for test -s "$work/bus" || fail "the private session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
a11y_bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress; }
wait_seconds=20 wait_for a11y_bus || fail "the accessibility bus did not start: $(tail -3 "$work/launcher.log")"

lang=${LANG:-C}
lang=${lang%%.*}
shot=accessibility
case "$lang" in C | POSIX | en_*) lang=en ;; *) shot="$shot-$lang" ;; esac
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$shot"
import -window root "$artifacts/$shot.png"

# The reader script waits for the program to appear on the bus and its window to fill in.
"$python" "$here/accessible_tree.py" "$app_pid" "${lang%%_*}" >"$artifacts/$shot-tree.txt" 2>&1 ||
  fail "the accessible tree is not as a screen reader needs it: $(tail -5 "$artifacts/$shot-tree.txt")"
cat "$artifacts/$shot-tree.txt"
echo "PASS"
