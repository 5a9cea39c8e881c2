#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every window that comes back takes the keyboard as it did the first time: the New Pet chooser
# (closed by Create and by its X), the name dialog, the Save and Load dialogs and the
# preferences, each shown three times. Then the age key on a German, a French and a Spanish
# keyboard. Keys are typed to whatever has the keyboard, never sent to
# a window by name; each step waits for what the keys must bring about.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
shipped=$(dirname "${1:?program path}")/characters/Pepper
[ -f "$shipped/pet.dat" ] || { echo "FAIL: no shipped character beside the program" >&2; exit 1; }

# A program folder of our own: the chooser opens on it, and pets are saved into it. It holds one
# character, whose preview is wide enough that entering its folder widens the chooser.
work=$(mktemp -d)
cp "$1" "$work/nestorby"
cp -r "$shipped" "$work/Wide"
rm -f "$work/Wide/preview@2x.png"
convert -size 300x160 xc:orange "PNG32:$work/Wide/preview.png"
set -- "$work/nestorby" "$2"
source "$here/lib.sh"
trap 'stop_display; rm -rf "$work"' EXIT

narrow=344 wide=$((300 + 163))  # the chooser's width in pixels: 5160 twips, or 2445 + the preview's

width_of() { xwininfo -id "$1" | awk '/Width:/ {print $2}'; }
width_is() { [ "$(width_of "$1")" = "$2" ]; }
click_at() {  # click_at WINDOW X Y: a click inside a window, in its own pixels
  local x y
  read -r x y < <(window_origin "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}
keys_widen() {  # keys_widen WINDOW KEYS... WIDTH: the keys must bring the chooser to the width
  local win=$1 width=${*: -1}
  xdotool key "${@:2:$#-2}"
  wait_for width_is "$win" "$width" || fail "the chooser's folder list did not take ${*:2:$#-2}"
}

start_display
start_program

# Creating a pet: into the character's folder with End (its last line) and Return, "Create
# Current Pet" (2325, 2775 twips), and a name typed into the name dialog.
create_from_chooser() {
  local chooser=$1 name=$2
  keys_widen "$chooser" End Return "$wide"
  click_at "$chooser" 230 198
  wait_window "Name Your Pet"
  xdotool type --delay 20 "$name"
  xdotool key Return
  wait_gone "New Pet"
}

for showing in 1 2 3 4; do
  echo "chooser, showing $showing"
  file_menu n
  wait_window "New Pet"
  chooser=$w
  # A chooser closed by its X is found as it was left: in the character's folder.
  if width_is "$chooser" "$wide"; then keys_widen "$chooser" BackSpace "$narrow"; fi
  case $showing in
    2) keys_widen "$chooser" End Return "$wide"
       click_at "$chooser" 323 198  # the X, at 4650, 2775 twips
       wait_gone "New Pet" ;;
    *) create_from_chooser "$chooser" "Pet$showing" ;;
  esac
done
import -window root "$artifacts/keyboard-created.png"

# Saving: the file name typed into the Save dialog names the file.
for showing in 1 2 3; do
  echo "Save dialog, showing $showing"
  file_menu s
  wait_window "Save As"
  xdotool type --delay 20 "saved$showing"
  xdotool key Return
  wait_for test -s "$work/saved$showing.pet" || fail "the Save dialog did not take the file name"
done

# Loading: the living pet is not saved first (N), and the name typed into the Load dialog starts
# a loading, whose window then comes and goes.
for showing in 1 2 3; do
  echo "Load dialog, showing $showing"
  file_menu l
  wait_window "Save First\\?"
  xdotool key n
  wait_window "Open"
  xdotool type --delay 20 "saved$showing.pet"
  xdotool key Return
  wait_for has_window Loading || fail "the Load dialog did not take the file name"
  wait_gone "Loading"
done

# The preferences: the Edit button's menu, then the dialog takes the keyboard; its OK closes it.
for showing in 1 2 3; do
  echo "preferences, showing $showing"
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
  click_at "$main" $(($(width_of "$main") - 49)) 90
  wait_for some_other_window || fail "the Edit button popped up no menu"
  xdotool key p
  wait_window "Preferences"
  click_at "$w" 170 152  # OK, at 2070, 2100 twips
  wait_gone "Preferences"
done

# The age key is the key left of 1 on every layout: ^ (a dead key) on a German keyboard, ² on a
# French one, º on a Spanish one. It is pressed as the user presses it, by its keycode (49): its
# symbol names other keys too (xdotool would type the German ^ as AltGr+Ä). Each press makes the
# living pet a minute older, which a save then shows on its second line.
age_in() { sed -n 2p "$1" | tr -d '\r'; }
before=$(age_in "$work/saved3.pet")
for layout in de fr es; do
  echo "age key, layout $layout"
  setxkbmap "$layout" || fail "setxkbmap $layout"
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
  xdotool key 49
done
setxkbmap us
file_menu s
wait_window "Save As"
xdotool type --delay 20 aged
xdotool key Return
wait_for test -s "$work/aged.pet" || fail "the Save dialog did not take the file name"
[ "$(age_in "$work/aged.pet")" = $((before + 3)) ] ||
  fail "three presses of the key left of 1 took the age from $before to $(age_in "$work/aged.pet")"
echo PASS
