#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a living pet costs the user's system, next to a minimal Qt window and oneko, measured side
# by side in one run on a private Xvfb display with a private PulseAudio server (a sleeping pet
# plays a sound every 2.4 s). The headline figure is anonymous memory: the heap, stacks and other
# pages the system gives the program alone (Private_Dirty + SwapPss from smaps_rollup, plus
# RssShmem for shared memory such as the sound server's transfer buffers). Resident memory, PSS
# and resident file pages are printed beside it; file pages (libraries, fonts) are shared with
# every program that maps them. CPU is taken over the very same stretches for all programs.
#
# Each run measures three stretches: the pet asleep, the pet idle between its moves, and the pet
# idle once more after it was saved and loaded into a program started again, the way most days
# begin. The figures are the median of the runs.
#
#   scripts/footprint.sh                     # three runs of 60 s stretches
#   FOOTPRINT_QUICK=1 scripts/footprint.sh   # one run of 10 s stretches, for quick iterations
#   FOOTPRINT_RUNS=5 FOOTPRINT_SECONDS=30 FOOTPRINT_SETTLE=5   # any other
#   FOOTPRINT_BUILD=/path/to/build           # another build folder (default: build/)
#
# The yardsticks (tests/bench/footprint_window.cpp) redraw a picture 20 times a second: a bare
# window, and one that also has a menu bar and a line of text, as nearly every desktop program's
# window does. oneko (from Debian) is a small desktop pet of the X world.
#
# The pet is made as a user makes it: File, New Pet, the Pepper character, a name; the age key
# (`) hatches it at once instead of after its first minute.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FOOTPRINT_BUILD:-$root/build}

if [ -n "${FOOTPRINT_QUICK:-}" ]; then
  seconds=${FOOTPRINT_SECONDS:-10}
  settle=${FOOTPRINT_SETTLE:-3}
  runs=${FOOTPRINT_RUNS:-1}
else
  seconds=${FOOTPRINT_SECONDS:-60}
  settle=${FOOTPRINT_SETTLE:-10}
  runs=${FOOTPRINT_RUNS:-3}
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
oneko_program=$(command -v oneko || echo /usr/games/oneko)
[ -x "$oneko_program" ] || oneko_program=

set -- "$build/bin/nestorby" "$build/footprint-artifacts"
source "$root/tests/e2e/lib.sh"
work=$(mktemp -d)
stop_yardsticks() {
  local p
  for p in ${reference_pid:-} ${text_reference_pid:-} ${oneko_pid:-}; do kill "$p" 2>/dev/null; done
  reference_pid= text_reference_pid= oneko_pid=
}
cleanup() {
  stop_yardsticks
  [ -n "${sound_server_pid:-}" ] && kill "$sound_server_pid" 2>/dev/null
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT

hz=$(getconf CLK_TCK)

# cpu_ticks PID: user and system time so far, in clock ticks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
# memory PID: anonymous memory, resident memory, PSS and resident file pages, in KiB.
memory() {
  awk '/^RssShmem:/ {shm = $2} /^RssFile:/ {file = $2}
       END {print shm + 0, file + 0}' "/proc/$1/status" >"$work/status"
  awk -v status="$(cat "$work/status")" '
       /^Rss:/ {r = $2} /^Pss:/ {p = $2} /^Private_Dirty:/ {d = $2} /^SwapPss:/ {s = $2}
       END {split(status, t, " "); print d + s + t[1], r, p, t[2]}' "/proc/$1/smaps_rollup"
}
now() { date +%s.%N; }

# measure NAME: one stretch with the pet and every yardstick; appends "anon rss pss file cpu%" of
# each program to $work/WHO-NAME, one line per run.
measure() {
  local name=$1 t0 t1 who
  local -A pids=([pet]=$app_pid [bare]=$reference_pid [text]=$text_reference_pid) ticks
  [ -n "${oneko_pid:-}" ] && pids[oneko]=$oneko_pid
  for who in "${!pids[@]}"; do ticks[$who]=$(cpu_ticks "${pids[$who]}"); done
  t0=$(now)
  sleep "$seconds"
  for who in "${!pids[@]}"; do ticks[$who]="${ticks[$who]} $(cpu_ticks "${pids[$who]}")"; done
  t1=$(now)
  kill -0 "$app_pid" 2>/dev/null || fail "the pet's program ended during the $name stretch"
  for who in "${!pids[@]}"; do
    cp "/proc/${pids[$who]}/smaps" "$artifacts/$who-$name-run$run.smaps" 2>/dev/null
    echo "$(memory "${pids[$who]}") $(awk -v t="${ticks[$who]}" -v t0="$t0" -v t1="$t1" -v hz="$hz" \
      'BEGIN {split(t, a, " "); printf "%.3f", 100 * (a[2] - a[1]) / hz / (t1 - t0)}')" >>"$work/$who-$name"
  done
}

# The file lies among the artifacts, not among the pets.
saved=$artifacts/footprint.pet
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

# one_run: starts the yardsticks and the pet and measures the three stretches.
one_run() {
  "$reference_program" >"$artifacts/reference.log" 2>&1 &
  reference_pid=$!
  "$reference_program" --menu-and-text >"$artifacts/reference-text.log" 2>&1 &
  text_reference_pid=$!
  if [ -n "$oneko_program" ]; then
    "$oneko_program" >"$artifacts/oneko.log" 2>&1 &
    oneko_pid=$!
  fi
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

  rm -f "$saved"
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

  kill "$app_pid"
  wait "$app_pid" 2>/dev/null
  app_pid=
  stop_yardsticks
}

# A program just built lies in pages the system has not yet written to disk, and such pages count
# as the program's own dirty memory until they are: written out first, they count as the file
# pages they are.
sync
start_display
# Shared memory on, as a desktop's sound server has it.
start_sound_server "$work/sound"
for run in $(seq "$runs"); do
  echo "Run $run of $runs ..." >&2
  one_run
done

# median WHO NAME: the median of each column over the runs.
median() {
  [ -f "$work/$1-$2" ] || return 0
  awk '{for (i = 1; i <= NF; i++) v[i, NR] = $i; n = NR; nf = NF}
       END {
         for (i = 1; i <= nf; i++) {
           for (a = 1; a <= n; a++) c[a] = v[i, a]
           for (a = 1; a <= n; a++) for (b = a + 1; b <= n; b++) if (c[b] < c[a]) {t = c[a]; c[a] = c[b]; c[b] = t}
           printf "%s%s", (i > 1 ? " " : ""), (n % 2 ? c[(n + 1) / 2] : (c[n / 2] + c[n / 2 + 1]) / 2)
         }
         print ""
       }' "$work/$1-$2"
}

echo "Footprint: median of $runs run(s) of $seconds s per stretch after $settle s settling, with a private"
echo "PulseAudio server running; every program is measured over the same stretches."
# report NAME CPU-LIMIT: each program's row for one stretch and the pet against the goals.
report() {
  local name=$1 limit=$2 who label
  printf "%-24s %9s %8s %8s %9s %8s\n" "$name" "anon MiB" "RSS MiB" "PSS MiB" "file MiB" "CPU %"
  for who in bare text oneko pet; do
    case $who in
      bare) label="minimal Qt window" ;;
      text) label="window, menu and text" ;;
      oneko) label="oneko" ;;
      pet) label="pet" ;;
    esac
    read -r anon rss pss file cpu < <(median "$who" "$name") || continue
    [ -n "${anon:-}" ] || continue
    awk -v l="$label" -v a="$anon" -v r="$rss" -v p="$pss" -v f="$file" -v c="$cpu" \
      'BEGIN {printf "  %-22s %9.2f %8.1f %8.1f %9.1f %8.3f\n", l, a / 1024, r / 1024, p / 1024, f / 1024, c}'
  done
  read -r anon _ _ file cpu < <(median pet "$name")
  read -r _ _ _ bare_file _ < <(median bare "$name")
  awk -v a="$anon" -v c="$cpu" -v l="$limit" -v f="$file" -v bf="$bare_file" 'BEGIN {
    printf "  goals: anonymous %.2f MiB %s (<= 6); CPU %.3f %% %s (<= %s); file pages %s the minimal window'\''s\n\n",
      a / 1024, (a <= 6144 ? "ok" : "OVER"), c, (c <= l ? "ok" : "OVER"), l, (f >= bf ? "not below" : "BELOW")
  }'
}
report asleep 0.5
report idle 0.25
report loaded 0.25
echo "Screenshots: $artifacts/footprint-{asleep,idle,loaded}.png"
echo "Memory maps at the end of each stretch: $artifacts/{pet,bare,text,oneko}-{asleep,idle,loaded}-run*.smaps"
