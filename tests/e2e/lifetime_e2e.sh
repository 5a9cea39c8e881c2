#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program never outlives its window: destroying the main window's X window outright, or
# losing the display altogether, ends the process, with a living pet making sounds.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

program_folder=$(dirname "$program")
before_pets=$(ls "$program_folder"/*.pet 2>/dev/null)
start_display
start_program
create_pet p Lasting
xdotool windowclose "$main"
ends_within 30 || fail "the program went on running after its window was destroyed"
app_pid=""
echo "window destroyed: the program ended"
# Its end is the session's: the pet, never saved, went into a new file in the folder the save
# dialog opens in, here the program's own (a build tree), which goes again.
saved=$(ls "$program_folder"/*.pet 2>/dev/null | grep -vxF "$before_pets")
[ -n "$saved" ] || fail "the pet was not saved when its window was destroyed"
echo "saved as $(basename "$saved")"
rm -f "$saved"

start_program
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
ends_within 30 || fail "the program went on running after the display went away"
app_pid=""
echo "display gone: the program ended"
echo PASS
