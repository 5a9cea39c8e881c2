#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a living pet costs the user's system, measured side by side in one run with yardsticks, on
# a private Xvfb display with a private PulseAudio server (a sleeping pet plays a sound every
# 2.4 s). For each program, over the very same stretches:
# - wake-ups a second: context switches, voluntary and not, of all its threads (from
#   /proc/PID/task/*/status), which is how often it wakes the processor; also thread by thread
#   for the pet and the sound server. A thread that ends within a stretch takes its count along.
# - CPU: time on a processor of all its threads (/proc/PID/task/*/schedstat, in nanoseconds),
#   as a percentage of one core;
# - minor page faults a second (/proc/PID/stat): memory handed back and taken again costs them;
# - anonymous memory, the headline figure of memory: the heap, stacks and other pages the system
#   gives the program alone (Private_Dirty + SwapPss from smaps_rollup, plus RssShmem for shared
#   memory such as the sound server's transfer buffers). Resident memory, PSS and resident file
#   pages are printed beside it; file pages (libraries, fonts) are shared with every program
#   that maps them.
# - frame changes a second of the windows that animate, counted from outside by the X server's
#   damage reports (tests/bench/frame_changes.cpp), and CPU per frame change: all the program's
#   CPU over the stretch divided by its frame changes. For the pet that includes its sounds and
#   needs ticks, so the figure is what a frame of the pet costs all in.
#
# Each run measures three stretches: the pet asleep, the pet idle between its moves, and the pet
# idle once more after it was saved and loaded into a program started again, the way most days
# begin. The figures are the median of the runs.
#
#   scripts/footprint.sh                     # three runs of 60 s stretches
#   FOOTPRINT_QUICK=1 scripts/footprint.sh   # one run of 10 s stretches, for quick iterations
#   FOOTPRINT_RUNS=5 FOOTPRINT_SECONDS=30 FOOTPRINT_SETTLE=5   # any other
#   FOOTPRINT_BUILD=/path/to/build           # another build folder (default: build/)
#   FOOTPRINT_PET=/path/to/nestorby          # another build's program, against this build's yardsticks
#   taskset -c 10-12 scripts/footprint.sh    # everything on cores that other work leaves alone
#
# The yardsticks (tests/bench/footprint_window.cpp): a Qt window that draws nothing once shown
# (the still window), the 20 fps window, which redraws a picture 20 times a second, and the
# same with a menu bar and a line of text, as nearly every desktop program's window has. oneko
# (from Debian) is a small desktop pet of the X world. The sound server's own figures show what
# the pet's sounds make it do.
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
  cmake --build "$build" --target nestorby characters nestorby_footprint_window nestorby_frame_changes \
    -- -j2 >/dev/null || exit 1
fi
reference_program=$build/tests/nestorby_footprint_window
frame_counter=$build/tests/nestorby_frame_changes
pet_program=${FOOTPRINT_PET:-$build/bin/nestorby}
for p in "$reference_program" "$frame_counter" "$pet_program"; do
  [ -x "$p" ] || { echo "no $p" >&2; exit 1; }
done
oneko_program=$(command -v oneko || echo /usr/games/oneko)
[ -x "$oneko_program" ] || oneko_program=

set -- "$pet_program" "$build/footprint-artifacts"
source "$root/tests/e2e/lib.sh"
work=$(mktemp -d)
stop_yardsticks() {
  local p
  for p in ${still_pid:-} ${reference_pid:-} ${text_reference_pid:-} ${oneko_pid:-}; do kill "$p" 2>/dev/null; done
  still_pid= reference_pid= text_reference_pid= oneko_pid=
}
cleanup() {
  stop_yardsticks
  [ -n "${counter_pid:-}" ] && kill "$counter_pid" 2>/dev/null
  [ -n "${sound_server_pid:-}" ] && kill "$sound_server_pid" 2>/dev/null
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT

# memory PID: anonymous memory, resident memory, PSS and resident file pages, in KiB.
memory() {
  awk '/^RssShmem:/ {shm = $2} /^RssFile:/ {file = $2}
       END {print shm + 0, file + 0}' "/proc/$1/status" >"$work/status"
  awk -v status="$(cat "$work/status")" '
       /^Rss:/ {r = $2} /^Pss:/ {p = $2} /^Private_Dirty:/ {d = $2} /^SwapPss:/ {s = $2}
       END {split(status, t, " "); print d + s + t[1], r, p, t[2]}' "/proc/$1/smaps_rollup"
}
# threads PID: one line per thread, "tid name context-switches voluntary-ones cpu-nanoseconds";
# the main thread is named "main", the others by their own names.
threads() {
  local t tid name ns
  for t in /proc/"$1"/task/*; do
    tid=${t##*/}
    read -r name <"$t/comm" 2>/dev/null || continue
    [ "$tid" = "$1" ] && name=main
    read -r ns _ <"$t/schedstat" 2>/dev/null || continue
    awk -v tid="$tid" -v name="${name// /_}" -v ns="$ns" '
      /^voluntary_ctxt_switches:/ {v = $2} /^nonvoluntary_ctxt_switches:/ {n = $2}
      END {print tid, name, v + n, v + 0, ns}' "$t/status" 2>/dev/null
  done
}
# faults PID: minor page faults of the whole program so far.
faults() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $8}'; }
now() { date +%s.%N; }
# window_of TITLE: the id of the viewable window of that title.
window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }

# measure NAME: one stretch with the pet and every yardstick; appends "anon rss pss file cpu%
# wake-ups/s faults/s frames/s cpu-ms/frame voluntary-wake-ups/s" of each program to
# $work/WHO-NAME, one line per run, and "thread wake-ups/s cpu% voluntary-wake-ups/s" of each
# thread to $work/threads-WHO-NAME.
measure() {
  local name=$1 t0 t1 who
  local -A pids=([pet]=$app_pid [still]=$still_pid [fps]=$reference_pid [text]=$text_reference_pid
    [server]=$sound_server_pid) faults0 faults1
  [ -n "${oneko_pid:-}" ] && pids[oneko]=$oneko_pid
  # The windows whose frame changes count, watched from a little before the stretch.
  local -A windows=([pet]=$main [fps]=$(window_of "Footprint: 20 fps window")
    [text]=$(window_of "Footprint: 20 fps window, menu and text"))
  local watch=()
  for who in "${!windows[@]}"; do
    [ -n "${windows[$who]}" ] && watch+=("${windows[$who]}")
  done
  "$frame_counter" "${watch[@]}" >"$work/frames" 2>"$artifacts/frame-counter.log" &
  counter_pid=$!
  sleep 1
  for who in "${!pids[@]}"; do
    threads "${pids[$who]}" >"$work/threads0-$who"
    faults0[$who]=$(faults "${pids[$who]}")
  done
  t0=$(now)
  sleep "$seconds"
  for who in "${!pids[@]}"; do
    threads "${pids[$who]}" >"$work/threads1-$who"
    faults1[$who]=$(faults "${pids[$who]}")
  done
  t1=$(now)
  kill "$counter_pid" 2>/dev/null
  wait "$counter_pid" 2>/dev/null
  counter_pid=
  cp "$work/frames" "$artifacts/frames-$name-run$run.txt"
  kill -0 "$app_pid" 2>/dev/null || fail "the pet's program ended during the $name stretch"
  for who in "${!pids[@]}"; do
    cp "/proc/${pids[$who]}/smaps" "$artifacts/$who-$name-run$run.smaps" 2>/dev/null
    local frames=0
    [ -n "${windows[$who]:-}" ] &&
      frames=$(awk -v w="${windows[$who]}" -v t0="$t0" -v t1="$t1" '$1 == w && $2 >= t0 && $2 < t1' "$work/frames" | wc -l)
    # Threads that began within the stretch count from nothing.
    awk -v dt="$(awk -v a="$t0" -v b="$t1" 'BEGIN {print b - a}')" -v who="$who" -v run="$run" \
      -v out="$work/threads-$who-$name" -v f0="${faults0[$who]}" -v f1="${faults1[$who]}" \
      -v frames="$frames" -v mem="$(memory "${pids[$who]}")" '
      FNR == 1 {file++}
      file == 1 {c0[$1] = $3; v0[$1] = $4; n0[$1] = $5; next}
      {
        c = $3 - c0[$1]; v = $4 - v0[$1]; n = $5 - n0[$1]; wake += c; vol += v; ns += n
        tw[$2] += c; tv[$2] += v; tn[$2] += n
      }
      END {
        for (t in tw) printf "%s %.3f %.4f %.3f\n", t, tw[t] / dt, 100 * tn[t] / 1e9 / dt, tv[t] / dt >>out
        cpu = 100 * ns / 1e9 / dt
        printf "%s %.4f %.3f %.3f %.3f %s %.3f\n", mem, cpu, wake / dt, (f1 - f0) / dt, frames / dt,
          (frames > 0 ? sprintf("%.4f", ns / 1e6 / frames) : "-"), vol / dt
      }' "$work/threads0-$who" "$work/threads1-$who" >>"$work/$who-$name"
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
  "$reference_program" --still >"$artifacts/reference-still.log" 2>&1 &
  still_pid=$!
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
echo "The pet: $pet_program"
# report NAME WAKE-UP-LIMIT: each program's row for one stretch, the pet's threads, and the pet
# against the goals.
report() {
  local name=$1 limit=$2 who label
  printf "%-27s %6s %6s %6s %6s %7s %8s %9s %7s %7s %9s\n" "$name" "anon" "RSS" "PSS" "file" "CPU" \
    "wake-ups" "voluntary" "faults" "frames" "CPU"
  printf "%-27s %6s %6s %6s %6s %7s %8s %9s %7s %7s %9s\n" "" "MiB" "MiB" "MiB" "MiB" "%" "/s" "/s" "/s" \
    "/s" "ms/frame"
  for who in still fps text oneko server pet; do
    case $who in
      still) label="still Qt window" ;;
      fps) label="20 fps window" ;;
      text) label="20 fps window, menu, text" ;;
      oneko) label="oneko" ;;
      server) label="sound server" ;;
      pet) label="pet" ;;
    esac
    read -r anon rss pss file cpu wake faults frames per vol < <(median "$who" "$name") || continue
    [ -n "${anon:-}" ] || continue
    awk -v l="$label" -v a="$anon" -v r="$rss" -v p="$pss" -v f="$file" -v c="$cpu" -v w="$wake" \
      -v pf="$faults" -v fr="$frames" -v per="$per" -v v="$vol" 'BEGIN {
        printf "  %-25s %6.2f %6.1f %6.1f %6.1f %7.3f %8.2f %9.2f %7.2f %7.2f %9s\n", l, a / 1024, r / 1024,
          p / 1024, f / 1024, c, w, v, pf, fr, (fr > 0 ? sprintf("%.3f", per) : "")
      }'
  done
  for who in pet server; do
    [ -f "$work/threads-$who-$name" ] || continue
    printf "  %s threads, wake-ups/s (voluntary/s, CPU %%):" "$who"
    # The median of each thread's runs.
    awk '
      function med(a, m,    i, j, x, k) {
        for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (a[j] < a[i]) {x = a[i]; a[i] = a[j]; a[j] = x}
        k = int((m + 1) / 2)
        return m % 2 ? a[k] : (a[k] + a[k + 1]) / 2
      }
      {n[$1]++; w[$1, n[$1]] = $2; c[$1, n[$1]] = $3; v[$1, n[$1]] = $4}
      END {
        for (t in n) {
          m = n[t]
          delete ws; delete cs; delete vs
          for (i = 1; i <= m; i++) {ws[i] = w[t, i]; cs[i] = c[t, i]; vs[i] = v[t, i]}
          printf " %s %.2f (%.2f, %.3f)", t, med(ws, m), med(vs, m), med(cs, m)
        }
        print ""
      }' "$work/threads-$who-$name"
  done
  read -r anon _ _ _ cpu wake faults frames per _ < <(median pet "$name")
  read -r _ _ _ _ _ _ _ fps_frames fps_per _ < <(median fps "$name")
  awk -v a="$anon" -v w="$wake" -v l="$limit" -v pf="$faults" -v per="$per" -v yard="$fps_per" 'BEGIN {
    printf "  goals: wake-ups %.2f/s %s (<= %s); faults %.2f/s %s (<= 2); CPU %s ms a frame %s (<= the 20 fps window%s %s); anonymous %.2f MiB %s (<= 6.5)\n\n",
      w, (w <= l ? "ok" : "OVER"), l, pf, (pf <= 2 ? "ok" : "OVER"), per,
      (per != "-" && per <= yard ? "ok" : "OVER"), "\047s", yard, a / 1024, (a <= 6656 ? "ok" : "OVER")
  }'
}
report asleep 6.0
report idle 4.5
report loaded 4.5
echo "Screenshots: $artifacts/footprint-{asleep,idle,loaded}.png"
echo "Memory maps at the end of each stretch: $artifacts/{pet,still,fps,text,oneko,server}-{asleep,idle,loaded}-run*.smaps"
