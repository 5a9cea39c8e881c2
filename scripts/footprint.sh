#!/usr/bin/env bash
# What a living pet costs next to a bare Qt window, measured side by side in one run on a
# private Xvfb display: resident and private memory after settling, and CPU over a stretch of
# time: while the pet sleeps, while it idles between its moves, and while it idles once more after
# it was saved and loaded into a program started again, the way most days begin. The bare window
# (tests/bench/footprint_window.cpp) redraws a picture 20 times a second the whole time and is
# measured over the very same stretches, so a busy machine weighs on both alike.
#
#   scripts/footprint.sh                     # 60 s each, as the figures in the notes are taken
#   FOOTPRINT_QUICK=1 scripts/footprint.sh   # 10 s each, for quick iterations
#   FOOTPRINT_SECONDS=30 FOOTPRINT_SETTLE=5  # any other stretch and settling time
#   FOOTPRINT_BUILD=/path/to/build           # another build folder (default: build/)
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
trap 'if [ -n "${reference_pid:-}" ]; then kill "$reference_pid" 2>/dev/null; fi; stop_display' EXIT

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

# measure NAME: runs one stretch with both programs and stores "rss private cpu%" for each.
declare -A rss private anon cpu
measure() {
  local name=$1 t0 t1 p0 p1 r0 r1
  p0=$(cpu_ticks "$app_pid")
  r0=$(cpu_ticks "$reference_pid")
  t0=$(now)
  sleep "$seconds"
  p1=$(cpu_ticks "$app_pid")
  r1=$(cpu_ticks "$reference_pid")
  t1=$(now)
  kill -0 "$app_pid" 2>/dev/null || fail "the pet's program ended during the $name stretch"
  cp "/proc/$app_pid/smaps" "$artifacts/pet-$name.smaps" 2>/dev/null
  cp "/proc/$reference_pid/smaps" "$artifacts/minimal-$name.smaps" 2>/dev/null
  read -r "rss[$name]" "private[$name]" "anon[$name]" < <(memory "$app_pid")
  read -r "rss[ref-$name]" "private[ref-$name]" "anon[ref-$name]" < <(memory "$reference_pid")
  cpu[$name]=$(awk -v a="$p0" -v b="$p1" -v t0="$t0" -v t1="$t1" -v hz="$hz" 'BEGIN {printf "%.3f", 100 * (b - a) / hz / (t1 - t0)}')
  cpu[ref-$name]=$(awk -v a="$r0" -v b="$r1" -v t0="$t0" -v t1="$t1" -v hz="$hz" 'BEGIN {printf "%.3f", 100 * (b - a) / hz / (t1 - t0)}')
}

start_display
"$reference_program" >"$artifacts/reference.log" 2>&1 &
reference_pid=$!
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
end=$((SECONDS + 30))
sleep 0.5
while [ -n "$(other_windows)" ]; do
  [ $SECONDS -lt $end ] || fail "the loading did not end"
  sleep 0.1
done
sleep "$settle"
import -window root "$artifacts/footprint-loaded.png" 2>/dev/null
import -window "$main" -crop "41x41+$sleep_x+32" +repage "$artifacts/loaded-face.png" 2>/dev/null
cmp -s "$artifacts/awake-again-face.png" "$artifacts/loaded-face.png" || fail "the loaded pet is not awake and alive"
measure loaded

echo "Footprint: $seconds s per stretch after $settle s settling; the minimal window is measured over the same stretch."
awk -v hz="$hz" \
  -v ri="${rss[idle]}" -v pi="${private[idle]}" -v ai="${anon[idle]}" -v ci="${cpu[idle]}" \
  -v rri="${rss[ref-idle]}" -v pri="${private[ref-idle]}" -v ari="${anon[ref-idle]}" -v cri="${cpu[ref-idle]}" \
  -v ra="${rss[asleep]}" -v pa="${private[asleep]}" -v aa="${anon[asleep]}" -v ca="${cpu[asleep]}" \
  -v rra="${rss[ref-asleep]}" -v pra="${private[ref-asleep]}" -v ara="${anon[ref-asleep]}" -v cra="${cpu[ref-asleep]}" \
  -v rl="${rss[loaded]}" -v pl="${private[loaded]}" -v al="${anon[loaded]}" -v cl="${cpu[loaded]}" \
  -v rrl="${rss[ref-loaded]}" -v prl="${private[ref-loaded]}" -v arl="${anon[ref-loaded]}" -v crl="${cpu[ref-loaded]}" '
  function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
  function row(name, r, p, a, c, rr, pr, cr) {
    printf "%-24s %8.1f %12.1f %9.1f %8.3f %7s %10s %7s\n", name, r / 1024, p / 1024, a / 1024, c, ratio(r, rr), ratio(p, pr), ratio(c, cr)
  }
  BEGIN {
    printf "%-24s %8s %12s %9s %8s %7s %10s %7s\n", "", "RSS MiB", "private MiB", "anon MiB", "CPU %", "RSS x", "private x", "CPU x"
    row("minimal window (asleep)", rra, pra, ara, cra, rra, pra, cra)
    row("pet asleep", ra, pa, aa, ca, rra, pra, cra)
    row("minimal window (idle)", rri, pri, ari, cri, rri, pri, cri)
    row("pet idle", ri, pi, ai, ci, rri, pri, cri)
    row("minimal window (loaded)", rrl, prl, arl, crl, rrl, prl, crl)
    row("pet loaded, idle", rl, pl, al, cl, rrl, prl, crl)
    printf "\nGoals: RSS <= 1.25 x the minimal window, private <= 6 MiB, CPU <= 0.25 %% idle and <= 0.5 %% asleep.\n"
    printf "pet idle:   RSS %.2f x %s, private %.1f MiB %s, CPU %.3f %% %s\n", ri / rri, ri <= 1.25 * rri ? "ok" : "OVER", pi / 1024, pi <= 6144 ? "ok" : "OVER", ci, ci <= 0.25 ? "ok" : "OVER"
    printf "pet asleep: RSS %.2f x %s, private %.1f MiB %s, CPU %.3f %% %s\n", ra / rra, ra <= 1.25 * rra ? "ok" : "OVER", pa / 1024, pa <= 6144 ? "ok" : "OVER", ca, ca <= 0.5 ? "ok" : "OVER"
    printf "pet loaded: RSS %.2f x %s, private %.1f MiB %s, CPU %.3f %% %s\n", rl / rrl, rl <= 1.25 * rrl ? "ok" : "OVER", pl / 1024, pl <= 6144 ? "ok" : "OVER", cl, cl <= 0.25 ? "ok" : "OVER"
  }'
echo "Screenshots: $artifacts/footprint-{asleep,idle,loaded}.png"
echo "Memory maps at the end of each stretch: $artifacts/{pet,minimal}-{asleep,idle,loaded}.smaps"
