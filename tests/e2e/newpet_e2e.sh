#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Creates a pet from a shipped character through the real chooser and name dialog: the pet
# appears as a wobbling egg, and after the age key it hatches and moves.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
[ -f "$(dirname "$program")/characters/Pepper/pet.dat" ] || fail "no shipped character beside the program"

start_display
start_program
create_pet p Ember

wait_for sh -c "xprop -id $main WM_NAME | grep -q Nestorby" || fail "main window lost"
read -r w h < <(xwininfo -id "$main" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
echo "main window after creation: ${w}x${h}"

# The pet's frame: the picture lies 15 px in from the window's corner.
pet_shot() { import -window "$main" -crop 160x160+15+14 +repage "$1" 2>/dev/null; }
distinct_frames() {  # distinct_frames PREFIX COUNT: how many different pictures were seen
  local i
  for i in $(seq "$2"); do
    pet_shot "$work/$1-$i.png"
    sleep 0.07
  done
  md5sum "$work/$1"-*.png | awk '{print $1}' | sort -u | wc -l
}
work=$(mktemp -d)

sleep 0.3
import -window root "$artifacts/newpet-egg.png"
egg=$(distinct_frames egg 20)
echo "egg: $egg distinct frames"
[ "$egg" -ge 2 ] || fail "the egg does not wobble"
pet_shot "$work/egg.png"

xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
xdotool key --window "$main" grave
# Hatching comes at the next egg frame 0: the pet shows none of the egg's frames.
hatched() {
  pet_shot "$work/now.png" || return 1
  for f in "$work"/egg-*.png; do cmp -s "$f" "$work/now.png" && return 1; done
  return 0
}
wait_for hatched || fail "the egg did not hatch after the age key"
# Moves follow idle pauses of one to five seconds.
moving=$(distinct_frames pet 90)
import -window root "$artifacts/newpet-hatched.png"
echo "hatched: $moving distinct frames"
[ "$moving" -ge 3 ] || fail "the hatched pet does not move"
for f in "$work"/pet-*.png; do
  cmp -s "$f" "$work/egg.png" && fail "the egg is still shown after the age key"
done
rm -rf "$work"
echo PASS
