#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The session's end saves the living pet, on a desktop of Debian's parts: a private session bus
# with dunst as its notification server, and Openbox as the window manager.
# - A pet loaded from a file and aged with the age key is in that file, with its new age,
#   after SIGTERM, and again after the window manager closes its window (wmctrl -c).
# - A pet made through the chooser and never saved is in a new file after SIGTERM, beside what
#   was there, in the folder the save dialog opens in (the program's own folder, a build tree).
# - Started without any session bus, the program starts none (no dbus-launch behind it).
# Which file is chosen in every other case is pinned by the unit tests.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program_folder=$(dirname "$program")
character="$program_folder/characters/Pepper"
[ -f "$character/pet.dat" ] || fail "no shipped character at $character"

work=$(mktemp -d)
before_pets=$(ls "$program_folder"/*.pet 2>/dev/null)
cleanup() {
  stop_desktop
  stop_display
  wait 2>/dev/null
  # What this run wrote into the program's folder goes again.
  for f in "$program_folder"/*.pet; do
    [ -e "$f" ] && ! grep -qxF "$f" <<<"$before_pets" && rm -f "$f"
  done
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/run" "$work/home" && chmod 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
start_session_bus "$work"
start_display
start_window_manager "$work"
start_notification_server "$work"

# age_of FILE: the age line of a saved pet.
age_of() { sed -n '2p' "$1" | tr -d '\r'; }
# press_age_key N: N presses of the age key (the key left of 1), all handled.
press_age_key() {
  local i
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
  for i in $(seq "$1"); do xdotool key --window "$main" grave; done
  handled_input
}

# ---- a loaded pet, aged, and SIGTERM ----
pet_file="$work/Pip.pet"
printf '%s\r\n' Pip 10 ' 2000 ' ' 2000 ' ' 2000 ' ' 2000 ' "$character/" ' 5 ' ' 1 ' ' 5 ' ' 1 ' Off >"$pet_file"
start_program session_end_term
load_pet "$pet_file"
press_age_key 3
kill -TERM "$app_pid"
ends_within 30 && app_pid= || fail "the program did not end on SIGTERM"
[ "$app_status" = 0 ] || fail "the program ended on SIGTERM with status $app_status"
[ "$(age_of "$pet_file")" = 13 ] || fail "after SIGTERM the file says age $(age_of "$pet_file"), not 13: $(cat -v "$pet_file")"
[ "$(sed -n '1p' "$pet_file" | tr -d '\r')" = Pip ] || fail "the file no longer names Pip"
echo "SIGTERM: Pip saved at age 13"

# ---- the same pet, aged again, and the window manager closes the window ----
start_program session_end_close
load_pet "$pet_file"
press_age_key 2
wmctrl -i -c "$main" || fail "wmctrl could not close the main window"
ends_within 30 && app_pid= || fail "the program did not end when the window manager closed its window"
[ "$(age_of "$pet_file")" = 15 ] || fail "after wmctrl -c the file says age $(age_of "$pet_file"), not 15"
echo "wmctrl -c: Pip saved at age 15"

# ---- a new pet, never saved, and SIGTERM: a new file, the one there untouched ----
printf 'someone else\r\n' >"$program_folder/Rex.pet.e2e-taken"
taken=
if [ ! -e "$program_folder/Rex.pet" ]; then
  mv "$program_folder/Rex.pet.e2e-taken" "$program_folder/Rex.pet"
  taken="$program_folder/Rex.pet"
else
  rm -f "$program_folder/Rex.pet.e2e-taken"
fi
listing=$(ls "$program_folder"/*.pet 2>/dev/null)
start_program session_end_new
create_pet p Rex
# The new pet is the program's once its New Pet has ended: an end in the middle keeps the pet
# that was there before (here none).
handled_input
kill -TERM "$app_pid"
ends_within 30 && app_pid= || fail "the program did not end on SIGTERM"
new=$(ls "$program_folder"/*.pet 2>/dev/null | grep -vxF "$listing")
[ "$(echo "$new" | grep -c .)" = 1 ] || fail "not one new file in $program_folder but: $new"
[ "$(sed -n '1p' "$new" | tr -d '\r')" = Rex ] || fail "the new file $new does not hold Rex: $(cat -v "$new")"
[ "$(sed -n '7p' "$new" | tr -d '\r')" = "$character/" ] || fail "the new file names another character: $(cat -v "$new")"
[ -z "$taken" ] || [ "$(cat "$taken")" = $'someone else\r' ] || fail "the file already there was changed"
[ -z "$taken" ] || [ "$(basename "$new")" = "Rex 2.pet" ] || fail "the new pet went to $(basename "$new"), not Rex 2.pet"
echo "a new pet went to $(basename "$new")"

# ---- without any session bus: none is started ----
stop_desktop
unset DBUS_SESSION_BUS_ADDRESS
launchers() { pgrep -x dbus-launch | while read -r pid; do tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" && echo "$pid"; done; }
[ -x /usr/bin/dbus-launch ] || fail "no dbus-launch (dbus-x11) here: the check could not see a bus started"
start_program session_end_nobus
load_pet "$pet_file"
kill -TERM "$app_pid"
ends_within 30 && app_pid= || fail "the program did not end on SIGTERM"
launched=$(launchers)
if [ -n "$launched" ]; then
  ps -o pid,args -p "$(echo $launched | tr ' ' ,)"
  kill $launched
  fail "a session bus was launched"
fi
echo "no bus launched"
grep -iE 'dbus|notif' "$artifacts"/session_end_*.log && fail "the program spoke of the bus or the notifications"
echo PASS
