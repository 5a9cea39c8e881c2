#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program never outlives its window: destroying the main window's X window outright, or
# losing the display altogether, ends the process, with a living pet making sounds.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

start_display
start_program
create_pet p Lasting
xdotool windowclose "$main"
ends_within 30 || fail "the program went on running after its window was destroyed"
app_pid=""
echo "window destroyed: the program ended"

start_program
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
ends_within 30 || fail "the program went on running after the display went away"
app_pid=""
echo "display gone: the program ended"
echo PASS
