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
echo "main window after creation: $(window_size "$main")"

# The pet's frame: the picture lies 15 px in from the window's corner.
pet_shot() { import -window "$main" -crop 160x160+15+14 +repage "$1" 2>/dev/null; }
seen() { md5sum "$work/$1"-*.png | awk '{print $1}' | sort -u | wc -l; }  # seen PREFIX: different pictures
distinct_frames() {  # distinct_frames PREFIX COUNT: how many different pictures COUNT shots show
  local i
  for i in $(seq "$2"); do
    pet_shot "$work/$1-$i.png"
    sleep 0.07
  done
  seen "$1"
}
work=$(mktemp -d)

# A new pet stands for one animation tick before its egg shows, and the window may not have been
# drawn afresh yet: the egg shows once the pet's frame has changed twice.
pet_shot "$work/last.png"
changes=0
egg_shown() {
  pet_shot "$work/now.png" || return 1
  cmp -s "$work/last.png" "$work/now.png" || { changes=$((changes + 1)); mv "$work/now.png" "$work/last.png"; }
  ((changes >= 2))
}
wait_for egg_shown || fail "the new pet showed no egg"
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
# Moves follow idle pauses of one to five seconds: shots until three different pictures.
shots_taken=0
moved() {
  shots_taken=$((shots_taken + 1))
  pet_shot "$work/pet-$shots_taken.png"
  (($(seen pet) >= 3))
}
wait_every=0.07 wait_for moved || fail "the hatched pet does not move ($(seen pet) pictures in 30 s)"
import -window root "$artifacts/newpet-hatched.png"
echo "hatched: 3 distinct frames in $shots_taken shots"
for f in "$work"/pet-*.png; do
  cmp -s "$f" "$work/egg.png" && fail "the egg is still shown after the age key"
done
rm -rf "$work"
echo PASS
