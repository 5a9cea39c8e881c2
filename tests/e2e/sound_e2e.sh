#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sound on a real sound server: starts a private PulseAudio daemon with a null sink, records the
# sink's monitor, makes a pet through the real chooser and puts it to sleep. Over 21 s every
# snore must be heard, 2.4 s apart, each as long as its file; waking and sleeping again during a
# snore must cut it for the new one; in Memory, a card's click sound plays whole; and between two
# snores, the program holds no stream open on the server.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
character="$(dirname "$program")/characters/Pepper"
[ -f "$character/soundsleep.wav" ] || fail "no shipped character with sounds at $character"

# ---- a sound server of our own, reachable only through its own folders ----
work=$(mktemp -d)
cleanup() {
  cp "$work/pulse.log" "$artifacts/sound-server.log" 2>/dev/null
  [ -n "${rec_pid:-}" ] && kill "$rec_pid" 2>/dev/null
  [ -n "${sound_server_pid:-}" ] && kill "$sound_server_pid" 2>/dev/null
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT
start_sound_server "$work" --disable-shm=yes

rate=16000
parec --device=nestorby_e2e.monitor --raw --format=s16le --rate=$rate --channels=1 --latency-msec=20 \
  >"$work/rec.raw" &
rec_pid=$!
rec_t0=${EPOCHREALTIME/./}
# Seconds into the recording at this moment: from the recording's own growth, which lags the
# clock by its buffering, so the smallest lag seen is closest to the truth.
calibrate() {
  local i t size best="" d
  for i in 1 2 3 4 5; do
    t=${EPOCHREALTIME/./}
    size=$(stat -c %s "$work/rec.raw")
    d=$((t - size * 1000000 / (2 * rate)))
    [ -z "$best" ] || ((d < best)) && best=$d
    sleep 0.1
  done
  rec_t0=$best
}
now_rec() { local t=${EPOCHREALTIME/./}; printf '%d.%06d' $(((t - rec_t0) / 1000000)) $(((t - rec_t0) % 1000000)); }

# The references: each file as the recording hears it, and its length as the analysis measures.
reference() {
  sox "$character/$1.wav" -t raw -r $rate -c 1 -e signed-integer -b 16 -L "$work/$1.raw" 2>/dev/null ||
    fail "sox could not read $1.wav"
  python3 "$here/bursts.py" length "$work/$1.raw"
}
snore_len=$(reference soundsleep)
click_len=$(reference soundclick)
echo "snore ${snore_len} s, Memory card ${click_len} s"

start_display
start_program
calibrate
create_pet p Snorey

main_geometry() {
  read -r main_x main_y main_w main_h < <(xwininfo -id "$main" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
}
main_geometry
# The care buttons lie 40 px apart in a row laid out from the window's right edge.
button_y=$((main_y + 52))
sleep_x=$((main_x + main_w - 188))
happy_x=$((main_x + main_w - 148))
button_shot() { import -window "$main" -crop "24x24+$((sleep_x - main_x - 12))+$((button_y - main_y - 12))" "$1" 2>/dev/null; }

# Hatch the egg at once with the age key, then put the pet to bed: the button's face must change.
# The bed waits for the first needs tick, which brings a young pet's meters down to the middle:
# a new pet's full rest meter would wake it there.
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
xdotool key --window "$main" grave
# The rest meter's height in pixels: the coloured pixels in its column below the buttons.
rest_px() {
  import -window "$main" -crop "1x$((main_h - 75))+$((sleep_x - main_x))+70" -depth 8 rgb:- 2>/dev/null |
    od -An -v -tu1 -w3 |
    awk '{mx = $1; mn = $1; for (i = 2; i <= 3; i++) { if ($i > mx) mx = $i; if ($i < mn) mn = $i }
          if (mx - mn > 60) n++} END {print n + 0}'
}
rested() { local px; px=$(rest_px); ((px >= 80 && px <= 101)); }
wait_seconds=12 wait_for rested || fail "the rest meter never came down to the middle after the pet was made"
echo "rest meter $(rest_px) px"
# The button's face with the mouse away, while the pet is awake.
face_away() {
  xdotool mousemove $((main_x + 20)) $((main_y + main_h - 10))
  sleep 0.2
  button_shot "$1"
  xdotool mousemove "$sleep_x" "$button_y"
}
face_away "$work/awake-face.png"
# click_sleep: clicks Sleep and sets t_click; true when the button's face changed.
click_sleep() {
  button_shot "$work/before.png"
  xdotool click 1
  t_click=$(now_rec)
  sleep 0.15
  button_shot "$work/after.png"
  ! cmp -s "$work/before.png" "$work/after.png"
}
# A loaded machine may drop a little of the recording now and then; each timed step reads the
# recording's clock afresh just before it.
calibrate
asleep=0
for attempt in $(seq 12); do
  if click_sleep; then asleep=1; break; fi
  echo "a click on Sleep at ${t_click} s changed nothing"
  sleep 0.5  # the egg may not have hatched yet
done
((asleep)) || fail "the Sleep button never took a click"
t_sleep=$t_click
echo "asleep at ${t_sleep} s"
import -window root "$artifacts/sound-asleep.png"

# ---- 21 s of snoring ----
bursts_now() { python3 "$here/bursts.py" bursts "$1"; }
sleep 21
calibrate
# The next snore is due 2.4 s after the last one heard: wake during it, 0.1 s in, and go back to
# bed half a second later (past the double-click time), which starts a new snore over it.
cp "$work/rec.raw" "$work/partial.raw"
last=$(bursts_now "$work/partial.raw" | awk '{s = $1} END {print s}')
[ -n "$last" ] || fail "no sound at all was heard while the pet slept"
# Between two snores nothing plays, and no stream may stay open on the server.
quiet=$(awk -v l="$last" -v n="$(now_rec)" 'BEGIN {d = l + 1.75; while (d < n + 0.1) d += 2.4; print d}')
until awk -v n="$(now_rec)" -v d="$quiet" 'BEGIN {exit !(n >= d)}'; do sleep 0.01; done
open_streams=$(pactl list short sink-inputs | wc -l)
echo "streams open between snores: $open_streams"
due=$(awk -v l="$last" -v n="$(now_rec)" 'BEGIN {d = l + 2.4; while (d < n + 0.4) d += 2.4; print d}')
button_shot "$work/asleep.png"
until awk -v n="$(now_rec)" -v d="$due" 'BEGIN {exit !(n >= d + 0.1)}'; do sleep 0.01; done
xdotool click 1
t_wake=$(now_rec)
sleep 0.1
button_shot "$work/awake.png"
until awk -v n="$(now_rec)" -v d="$t_wake" 'BEGIN {exit !(n >= d + 0.5)}'; do sleep 0.01; done
xdotool click 1
t_again=$(now_rec)
sleep 0.15
button_shot "$work/again.png"
cmp -s "$work/asleep.png" "$work/awake.png" && fail "Sleep did not wake the pet"
cmp -s "$work/awake.png" "$work/again.png" && fail "Sleep did not put the pet back to bed half a second after waking it"
echo "woken at ${t_wake} s, asleep again at ${t_again} s (snore due at ${due} s)"
sleep 3

# ---- a game: Happy until the draw gives Memory (Dodge and Centipet are closed again) ----
# Wake the pet, so that the care buttons work. (A full rest meter also works the Sleep button.)
for attempt in $(seq 6); do
  face_away "$work/face.png"
  cmp -s "$work/face.png" "$work/awake-face.png" && break
  xdotool click 1
  sleep 0.5
done
# Happy's title cards (Dodge, Memory, Centipet), their games' windows and close buttons.
declare -A close_at=([216x326]="204 12" [251x251]="239 12" [227x341]="215 12")
t_game=""
calibrate
for attempt in $(seq 20); do
  xdotool mousemove "$happy_x" "$button_y" click 1
  wait_other 4 "258x97|316x126|240x133" || fail "Happy showed no title card"
  card=$win_size
  xdotool mousemove $((main_x + 20)) $((main_y + main_h - 10))
  xdotool key space
  wait_other 5 "216x326|251x251|227x341" || fail "no game window after the $card title card"
  echo "title card $card, game $win_size"
  sleep 0.2  # the window takes clicks once it has been drawn
  if [ "$win_size" = 251x251 ]; then
    # Memory: turning the middle card makes the click sound; nothing else follows one card. A
    # click that reaches the window before it takes clicks turns nothing and is made again.
    card_shot() { import -window root -crop "60x60+$((win_x + 95))+$((win_y + 95))" +repage "$1" 2>/dev/null; }
    card_shot "$work/card-before.png"
    # The title card's sound may have ended only a moment ago; the recording tells two sounds
    # apart only with 0.3 s of quiet between them.
    sleep 0.6
    for try in 1 2 3; do
      xdotool mousemove $((win_x + 125)) $((win_y + 125)) click 1
      t_game=$(now_rec) game_len=$click_len game="the card in Memory"
      sleep 0.3
      card_shot "$work/card-after.png"
      cp "$work/card-before.png" "$artifacts/sound-card-before.png"
      cp "$work/card-after.png" "$artifacts/sound-card-after.png"
      cmp -s "$work/card-before.png" "$work/card-after.png" || break
      echo "a click on the card at ${t_game} s turned nothing"
    done
    sleep 0.45
    import -window root "$artifacts/sound-memory.png"
  fi
  if other_windows | grep -q "^$win "; then
    read -r cx cy <<<"${close_at[$win_size]}"
    xdotool mousemove $((win_x + cx)) $((win_y + cy)) click 1
    closed() { ! other_windows | grep -q "^$win "; }
    wait_for closed || fail "the close button did not close the $win_size game"
  fi
  [ -n "$t_game" ] && break
  sleep 0.3
done
[ -n "$t_game" ] || fail "20 clicks on Happy never gave Memory"
echo "$game at ${t_game} s"
sleep 0.5
kill "$rec_pid" 2>/dev/null
wait "$rec_pid" 2>/dev/null
rec_pid=""

# ---- what the recording holds ----
bursts_now "$work/rec.raw" >"$work/bursts.txt"
cp "$work/bursts.txt" "$artifacts/sound-bursts.txt"
check() {
  python3 - "$work/bursts.txt" "$snore_len" "$game_len" "$t_sleep" "$t_wake" "$t_again" "$t_game" "$game" <<'EOF'
import sys
bursts = [tuple(map(float, l.split())) for l in open(sys.argv[1])]
snore, game_len, t_sleep, t_wake, t_again, t_game = map(float, sys.argv[2:8])
what = sys.argv[8]
TOL = 0.08  # seconds a sound's measured length may differ from its file's
bad = []
def whole(b, length, what, tol=TOL):
    if abs(b[1] - length) > tol:
        bad.append(f"{what} at {b[0]:.2f} s lasted {b[1]:.2f} s, its file {length:.2f} s")

# Snores, from going to bed to waking. The first may run on from a sound the pet was making
# (cut by it), so only its being there counts.
if not [b for b in bursts if b[0] <= t_sleep + 0.6 and b[0] + b[1] >= t_sleep + 0.3]:
    bad.append("no snore right after going to bed")
sleeping = [b for b in bursts if t_sleep + 0.6 < b[0] and b[0] + b[1] < t_wake]
if len(sleeping) < 8:
    bad.append(f"{len(sleeping)} sounds in {t_wake - t_sleep:.1f} s of sleep after the first, 8 or more expected")
if sleeping and abs(sleeping[0][0] - t_sleep - 2.4) > 0.6:
    bad.append(f"the second snore came at {sleeping[0][0]:.2f} s, 2.4 s after going to bed at {t_sleep:.2f} s expected")
for a, b in zip(sleeping, sleeping[1:]):
    if abs(b[0] - a[0] - 2.4) > 0.25:
        bad.append(f"sounds at {a[0]:.2f} and {b[0]:.2f} s while asleep, 2.4 s apart expected")
for b in sleeping:
    whole(b, snore, "a snore")

# The snore playing when the pet woke: cut by the new one that going back to bed started. The
# two run together into one sound, as long as the cut part plus one whole snore.
cut = [b for b in bursts if b[0] < t_wake < b[0] + b[1] + 0.05]
if not cut:
    bad.append(f"no snore was playing at {t_wake:.2f} s when the pet woke")
else:
    a = cut[0]
    played = a[1] - snore
    if not 0.3 <= played <= snore - 0.2:
        bad.append(f"the snore at {a[0]:.2f} s lasted {a[1]:.2f} s: not one cut snore and a whole one")
    print(f"CUT {a[0]:.3f} {played:.3f}")
    after = [b for b in bursts if a[0] + a[1] + 0.6 < b[0] < a[0] + a[1] + 1.3]
    if not after:
        bad.append("no snore 2.4 s after going back to bed")
    else:
        whole(after[0], snore, "the next snore")

# The game: the click's sound, whole, and nothing else meanwhile.
game = [b for b in bursts if t_game - 0.3 <= b[0] <= t_game + 0.9]
if len(game) != 1:
    bad.append(f"{len(game)} sounds after {what} at {t_game:.2f} s, one expected")
else:
    whole(game[0], game_len, what, 0.04)  # a short click: a closer match
for line in bad:
    print("BAD " + line)
sys.exit(1 if bad else 0)
EOF
}
result=$(check)
status=$?
echo "$result"
((status == 0)) || fail "the recording does not hold every sound whole (see sound-bursts.txt)"

# The cut: over the time the first snore would still have played, the recording holds the new
# snore alone, nothing of the old one mixed in.
read -r _ cut_start cut_played < <(grep '^CUT' <<<"$result")
at=$(awk -v s="$cut_start" -v p="$cut_played" 'BEGIN {print s + p}')
span=$(awk -v l="$snore_len" -v p="$cut_played" 'BEGIN {print l - p}')
read -r score _ < <(python3 "$here/bursts.py" alone "$work/rec.raw" "$work/soundsleep.raw" "$at" --span "$span")
echo "new snore over the cut one matches the file alone by $score"
awk -v s="$score" 'BEGIN {exit !(s >= 0.9)}' || fail "the old snore went on under the new one (match $score)"

[ "$open_streams" -eq 0 ] || fail "$open_streams streams stayed open on the server while nothing played"
echo PASS
