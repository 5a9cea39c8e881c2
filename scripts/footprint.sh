#!/usr/bin/env bash
# What a living pet costs next to minimal Qt windows, measured side by side in one run on a
# private Xvfb display: resident and private memory after settling, and CPU over a stretch of
# time: while the pet sleeps, while it idles between its moves, and while it idles once more after
# it was saved and loaded into a program started again, the way most days begin. Two yardsticks
# (tests/bench/footprint_window.cpp) redraw a picture 20 times a second the whole time and are
# measured over the very same stretches, so a busy machine weighs on all alike: a bare window
# that draws only the picture, and one that also has a menu bar and draws a line of text, as
# nearly every desktop program's window does.
#
#   scripts/footprint.sh                     # 60 s each, as the figures in the notes are taken
#   FOOTPRINT_QUICK=1 scripts/footprint.sh   # 10 s each, for quick iterations
#   FOOTPRINT_SECONDS=30 FOOTPRINT_SETTLE=5  # any other stretch and settling time
#   FOOTPRINT_BUILD=/path/to/build           # another build folder (default: build/)
#   FOOTPRINT_YARDSTICKS_LET_GO=1            # the yardsticks too let go of what start-up mapped
#
# After start-up and after each dialog the pet lets go of the code and read-only files it mapped;
# a plain Qt program does not, and the yardsticks by default are plain Qt programs. With
# FOOTPRINT_YARDSTICKS_LET_GO they do the same two seconds after they start, for a like-for-like
# comparison.
#
# The pet is made as a user makes it: File, New Pet, the Pepper character, a name; the age key
# (`) hatches it at once instead of after its first minute.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FOOTPRINT_BUILD:-$root/build}

if [ -n "${FOOTPRINT_QUICK:-}" ]; then
  seconds=${FOOTPRINT_SECONDS:-10}
  settle=${FOOTPRINT_SETTLE:-3}
else
  seconds=${FOOTPRINT_SECONDS:-60}
  settle=${FOOTPRINT_SETTLE:-10}
fi

if [ -z "${FOOTPRINT_NO_BUILD:-}" ]; then
  "$root/scripts/deps.sh"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
  fi
  cmake --build "$build" --target nestorby characters nestorby_footprint_window -- -j2 >/dev/null || exit 1
fi
reference_program=$build/tests/nestorby_footprint_window
[ -x "$reference_program" ] || { echo "no $reference_program" >&2; exit 1; }

set -- "$build/bin/nestorby" "$build/footprint-artifacts"
source "$root/tests/e2e/lib.sh"
trap 'for p in ${reference_pid:-} ${text_reference_pid:-}; do kill "$p" 2>/dev/null; done; stop_display' EXIT

hz=$(getconf CLK_TCK)

# cpu_ticks PID: user and system time so far, in clock ticks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
# memory PID: resident, private (clean + dirty) and anonymous memory in KiB. Private counts the
# pages of a library that no other running program maps, so it moves with what else runs;
# anonymous memory (heap, stacks) does not.
memory() {
  awk '/^Rss:/ {r = $2} /^Private_Clean:/ {p += $2} /^Private_Dirty:/ {p += $2} /^Anonymous:/ {a = $2}
       END {print r, p, a}' "/proc/$1/smaps_rollup"
}
now() { date +%s.%N; }

# measure NAME: runs one stretch with the pet and both yardsticks and stores, for each program,
# "rss private anon cpu%" under NAME (the pet), ref-NAME (bare) and text-NAME (menu and text).
declare -A figures
measure() {
  local name=$1 t0 t1 who rss private anon
  local -A pids=([$name]=$app_pid [ref-$name]=$reference_pid [text-$name]=$text_reference_pid) ticks
  for who in "${!pids[@]}"; do ticks[$who]=$(cpu_ticks "${pids[$who]}"); done
  t0=$(now)
  sleep "$seconds"
  for who in "${!pids[@]}"; do ticks[$who]="${ticks[$who]} $(cpu_ticks "${pids[$who]}")"; done
  t1=$(now)
  kill -0 "$app_pid" 2>/dev/null || fail "the pet's program ended during the $name stretch"
  cp "/proc/$app_pid/smaps" "$artifacts/pet-$name.smaps" 2>/dev/null
  cp "/proc/$reference_pid/smaps" "$artifacts/minimal-$name.smaps" 2>/dev/null
  cp "/proc/$text_reference_pid/smaps" "$artifacts/minimal-text-$name.smaps" 2>/dev/null
  for who in "${!pids[@]}"; do
    read -r rss private anon < <(memory "${pids[$who]}")
    figures[$who]="$rss $private $anon $(awk -v t="${ticks[$who]}" -v t0="$t0" -v t1="$t1" -v hz="$hz" \
      'BEGIN {split(t, a, " "); printf "%.3f", 100 * (a[2] - a[1]) / hz / (t1 - t0)}')"
  done
}

start_display
let_go=()
[ -n "${FOOTPRINT_YARDSTICKS_LET_GO:-}" ] && let_go=(--let-go)
"$reference_program" "${let_go[@]}" >"$artifacts/reference.log" 2>&1 &
reference_pid=$!
"$reference_program" --menu-and-text "${let_go[@]}" >"$artifacts/reference-text.log" 2>&1 &
text_reference_pid=$!
start_program
create_pet p Ember

xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
xdotool key --window "$main" grave
# The egg hatches at its next upright frame, within about 1.3 s.
sleep 2

read -r wx wy ww < <(xwininfo -id "$main" |
  awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} END {print x, y, w}')
# The sleep button sits 3120 twips left of the window's right edge, 480 twips down, 41 px square.
sleep_x=$((ww - 208))
sleep_face() { import -window "$main" -crop "41x41+$sleep_x+32" +repage "$1" 2>/dev/null; }
click_sleep() {
  xdotool mousemove $((wx + sleep_x + 20)) $((wy + 52)) click 1
  sleep 0.3
  # Out of every window, so no hover face lingers.
  xdotool mousemove 1020 760
  sleep 0.3
}

# click_sleep_until_face_changes BEFORE AFTER: clicks Sleep until the button's face differs; a
# click that changed nothing (the pet not hatched yet, a busy machine) is made again.
click_sleep_until_face_changes() {
  local tries
  for tries in 1 2 3 4 5 6; do
    click_sleep
    sleep_face "$2"
    cmp -s "$1" "$2" || return 0
    sleep 0.7
  done
  return 1
}

sleep "$settle"
sleep_face "$artifacts/awake-face.png"
click_sleep_until_face_changes "$artifacts/awake-face.png" "$artifacts/asleep-face.png" ||
  fail "the pet did not go to sleep"
sleep "$settle"
import -window root "$artifacts/footprint-asleep.png" 2>/dev/null
measure asleep
sleep_face "$artifacts/still-asleep-face.png"
cmp -s "$artifacts/asleep-face.png" "$artifacts/still-asleep-face.png" || fail "the pet woke during the measurement"

click_sleep_until_face_changes "$artifacts/asleep-face.png" "$artifacts/awake-again-face.png" ||
  fail "the pet did not wake"
sleep "$settle"
import -window root "$artifacts/footprint-idle.png" 2>/dev/null
measure idle

# The pet as most days begin: saved, the program started again, and the pet loaded from its
# file through Load Pet's file dialog. The file lies among the artifacts, not among the pets.
saved=$artifacts/footprint.pet
rm -f "$saved"
# type_file_name: types the file's whole path into the file dialog that opens, and Enter. The
# dialog is told from the menu, which may still be closing, by its width.
type_file_name() {
  local end=$((SECONDS + 10)) dialog=
  while [ -z "$dialog" ]; do
    [ $SECONDS -lt $end ] || fail "no file dialog opened"
    sleep 0.1
    dialog=$(other_windows | awk '{split($2, g, "x"); if (g[1] + 0 >= 400) print $1}' | head -n 1)
  done
  xdotool windowfocus "$dialog" 2>/dev/null
  sleep 0.3
  xdotool type --delay 10 "$saved"
  xdotool key Return
}
file_menu s
type_file_name
wait_for test -s "$saved" || fail "Save Pet wrote no file"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
start_program
file_menu l
type_file_name
# The loading window closes once the pet is in the main window.
sleep 0.5
wait_seconds=30 wait_for no_other_window || fail "the loading did not end"
sleep "$settle"
import -window root "$artifacts/footprint-loaded.png" 2>/dev/null
sleep_face "$artifacts/loaded-face.png"
cmp -s "$artifacts/awake-again-face.png" "$artifacts/loaded-face.png" || fail "the loaded pet is not awake and alive"
measure loaded

echo "Footprint: $seconds s per stretch after $settle s settling; the yardsticks are measured over the same stretch."
if ((${#let_go[@]})); then
  echo "The yardsticks let go of what start-up mapped, as the pet does."
else
  echo "The yardsticks are plain Qt programs; the pet lets go of what start-up and its dialogs mapped."
fi
echo "Ratios are to the bare window (x bare) and to the window with a menu and text (x text)."
# report NAME LIMIT: the three programs' rows for one stretch and the pet against the goals.
report() {
  awk -v name="$1" -v limit="$2" -v pet="${figures[$1]}" -v bare="${figures[ref-$1]}" -v text="${figures[text-$1]}" '
    function row(label, f) {
      split(f, v, " ")
      printf "  %-22s %8.1f %8.1f %8.1f %8.3f %7.2f %7.2f %7.2f\n", label, v[1] / 1024, v[2] / 1024, v[3] / 1024, v[4],
        v[1] / b[1], v[1] / t[1], (b[4] > 0 ? v[4] / b[4] : 0)
    }
    BEGIN {
      split(pet, p, " "); split(bare, b, " "); split(text, t, " ")
      printf "%-24s %8s %8s %8s %8s %7s %7s %7s\n", name, "RSS MiB", "private", "anon", "CPU %", "RSS x", "RSS x", "CPU x"
      printf "%-24s %8s %8s %8s %8s %7s %7s %7s\n", "", "", "MiB", "MiB", "", "bare", "text", "bare"
      row("bare window", bare)
      row("window, menu and text", text)
      row("pet", pet)
      printf "  goals: RSS %.2f x bare %s, %.2f x text %s; private %.1f MiB %s; CPU %.3f %% %s\n\n",
        p[1] / b[1], p[1] <= 1.25 * b[1] ? "ok" : "OVER", p[1] / t[1], p[1] <= 1.25 * t[1] ? "ok" : "OVER",
        p[2] / 1024, p[2] <= 6144 ? "ok" : "OVER", p[4], p[4] <= limit ? "ok" : "OVER"
    }'
}
report asleep 0.5
report idle 0.25
report loaded 0.25
echo "Goals: RSS <= 1.25 x the minimal window, private <= 6 MiB, CPU <= 0.25 % idle and <= 0.5 % asleep."
echo "Screenshots: $artifacts/footprint-{asleep,idle,loaded}.png"
echo "Memory maps at the end of each stretch: $artifacts/{pet,minimal,minimal-text}-{asleep,idle,loaded}.smaps"
