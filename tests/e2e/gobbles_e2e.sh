#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gobbles in the real program on a real X server: the food button's title card and game window
# come up above the main window, an arrow key sets the pet running, the game's close button takes
# the window away, and the main window takes keys again. The game's rules themselves are pinned
# by the unit tests; this run only shows that the windows and the keyboard carry them.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

start_display
start_program
create_pet m Gobbo

read -r main_x main_y < <(window_origin "$main")
IFS=x read -r main_w main_h < <(window_size "$main")
# The food button: the window is laid out from its right edge (Food.left = width - 3720 twips).
food_x=$((main_x + main_w - 228)) food_y=$((main_y + 52))
away() { xdotool mousemove $((main_x + 60)) $((main_y + main_h - 20)); }

# shot NAME [WINDOW [CROP]]: a screenshot into the work folder; same NAME1 NAME2: whether two match.
work=$(mktemp -d)
trap 'stop_display; rm -rf "$work"' EXIT
shot() { import -window "${2:-root}" ${3:+-crop "$3"} +repage "$work/$1.png" 2>/dev/null; }
same() { cmp -s "$work/$1.png" "$work/$2.png"; }
# changed NAME WINDOW CROP: whether the crop differs from the shot taken as NAME.
changed() { shot now "$2" "$3" && ! same "$1" now; }
# still WINDOW: whether the game shows the same over six of its 50 ms ticks.
still() { shot a "$1" && sleep 0.3 && shot b "$1" && same a b; }
# moving WINDOW: whether the game changes twice running, 0.1 s apart: something keeps moving
# (the first piece of food, laid once, cannot do that).
moving() { shot a "$1" && sleep 0.1 && shot b "$1" && sleep 0.1 && shot c "$1" && ! same a b && ! same b c; }
# steady WINDOW CROP: whether that part of the window shows the same twice, 0.2 s apart.
steady() { shot s1 "$1" "$2" && sleep 0.2 && shot s2 "$1" "$2" && same s1 s2; }
# The age key hatches the egg at once, so that the care buttons take clicks.
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
xdotool key --window "$main" grave

# ---- Food until the draw gives Gobbles (title card 257x182, window 255x255) ----
# The other games are closed with their close buttons.
play_until "mousemove $food_x $food_y click 1" 257x182 255x255
game=$win

# ---- an arrow key sets the pet running from its corner, where it stood still ----
wait_for still "$game" || fail "the new game never stood still"
xdotool windowfocus --sync "$game" 2>/dev/null || xdotool windowfocus "$game"
xdotool key Down
wait_for moving "$game" || fail "Down did not set the pet running"
import -window root "$artifacts/gobbles-game.png"

# ---- the close button: the game goes, and the main window takes keys again ----
close_game
away
# The age label: 720 x 375 twips at 6300, 2235, laid out 900 twips from the right edge. Once it
# is drawn again where the game lay over it.
age_label=48x25+$((main_w - 60))+149
wait_for steady "$main" "$age_label" || fail "the age label never stood still"
shot age "$main" "$age_label"
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
xdotool key grave  # the age key: the age shown goes up by one
wait_for changed age "$main" "$age_label" || fail "the main window took no key after the game"
import -window root "$artifacts/gobbles-after.png"
echo PASS
