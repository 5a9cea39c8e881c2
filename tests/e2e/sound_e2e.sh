#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sound on a real sound server: starts a private PulseAudio daemon with a null sink, records the
# sink's monitor, makes a pet through the real chooser and puts it to sleep. The snores must be
# heard whole, with no stream left open on the server between them; going back to bed during a
# snore must cut it for the new one; and in Memory, a card's click sound plays whole. When the
# sounds come is pinned by the unit tests; this run only hears what the server makes of them.
#
# Moments are marked by the recording's own length, never by the clock: a loaded machine may
# drop part of a recording, which would set a clock and the recording apart.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
character="$(dirname "$program")/characters/Pepper"
[ -f "$character/soundsleep.wav" ] || fail "no shipped character with sounds at $character"

# ---- a sound server of our own, reachable only through its own folders ----
work=$(mktemp -d)
cleanup() {
  cp "$work/pulse.log" "$artifacts/sound-server.log" 2>/dev/null
  cp "$work/rec.raw" "$artifacts/sound-recording.raw" 2>/dev/null
  [ -n "${rec_pid:-}" ] && kill "$rec_pid" 2>/dev/null
  [ -n "${sound_server_pid:-}" ] && kill "$sound_server_pid" 2>/dev/null
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT
start_sound_server "$work" --disable-shm=yes

rate=16000
parec --device=nestorby_e2e.monitor --raw --format=s16le --rate=$rate --channels=1 --latency-msec=100 \
  >"$work/rec.raw" &
rec_pid=$!
# Seconds of recording so far.
mark() { awk -v b="$(stat -c %s "$work/rec.raw")" -v r=$rate 'BEGIN {printf "%.3f", b / (2 * r)}'; }
bursts_now() { cp "$work/rec.raw" "$work/partial.raw" && python3 "$here/bursts.py" bursts "$work/partial.raw"; }
# quiet_for SECONDS: whether the recording's last SECONDS hold no sound.
quiet_for() {
  local now
  now=$(mark)
  awk -v n="$now" -v q="$1" 'BEGIN {exit !(n >= q)}' &&
    bursts_now | awk -v n="$now" -v q="$1" '$1 + $2 > n - q {loud = 1} END {exit loud}'
}
streams() { pactl list short sink-inputs | wc -l; }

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
create_pet p Snorey

read -r main_x main_y < <(window_origin "$main")
IFS=x read -r main_w main_h < <(window_size "$main")
# The care buttons lie 40 px apart in a row laid out from the window's right edge.
button_y=$((main_y + 52))
sleep_x=$((main_x + main_w - 188))
happy_x=$((main_x + main_w - 148))
button_shot() { import -window "$main" -crop "24x24+$((sleep_x - main_x - 12))+$((button_y - main_y - 12))" "$1" 2>/dev/null; }
face_changed() { button_shot "$work/now.png" && ! cmp -s "$work/$1.png" "$work/now.png"; }

# Hatch the egg at once with the age key, then put the pet to bed, once the rest meter stands in
# the middle: a full one would wake the pet at the first needs tick. The mouse goes to the
# window's corner first, where the buttons show their faces without it.
away() { xdotool mousemove $((main_x + 20)) $((main_y + main_h - 10)); }
away
# The egg's buttons are faded; the hatched pet's show their faces.
wait_for button_shot "$work/egg-face.png" || fail "no picture of the Sleep button"
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
xdotool key --window "$main" grave
wait_for face_changed egg-face || fail "the age key did not hatch the egg"
# The rest meter's height in pixels: the coloured pixels in its column below the buttons.
rest_px() {
  import -window "$main" -crop "1x$((main_h - 75))+$((sleep_x - main_x))+70" -depth 8 rgb:- 2>/dev/null |
    od -An -v -tu1 -w3 |
    awk '{mx = $1; mn = $1; for (i = 2; i <= 3; i++) { if ($i > mx) mx = $i; if ($i < mn) mn = $i }
          if (mx - mn > 60) n++} END {print n + 0}'
}
rested() { local px; px=$(rest_px); ((px >= 80 && px <= 101)); }
wait_for rested || fail "the rest meter never came down to the middle after the pet was made"
# The button's face with the mouse away, while the pet is awake.
button_shot "$work/awake-face.png"
# click_sleep: clicks Sleep; true once the button's face has changed. A button that takes the
# click shows it at once on a machine at rest.
click_sleep() {
  xdotool mousemove "$sleep_x" "$button_y"
  button_shot "$work/before.png"
  xdotool click 1
  wait_seconds=3 wait_for face_changed before
}
asleep=0
for _ in $(seq 12); do
  # Until the egg hatches, the button takes no clicks.
  if click_sleep; then asleep=1; break; fi
done
((asleep)) || fail "the Sleep button never took a click"
t_sleep=$(mark)
echo "asleep at ${t_sleep} s of recording"
import -window root "$artifacts/sound-asleep.png"

# ---- snores, and no stream open between them ----
# Three sounds heard to their end after going to bed: the first snore and two more.
heard() { (($(bursts_now | awk -v t="$t_sleep" -v n="$(mark)" '$1 > t - 0.3 && $1 + $2 < n - 0.4' | wc -l) >= 3)); }
wait_for heard || fail "no three snores were heard within 30 s of going to bed"
no_stream() { (($(streams) == 0)); }
wait_for no_stream || fail "$(streams) streams stayed open on the server between snores"

# ---- a snore cut by the next ----
# As a snore starts (the server tells of its new stream), wake the pet, and go back to bed 0.42 s
# later (past the double-click time), both clicks from one xdotool: the new snore starts while
# the first still plays. A machine slow to pass the clicks on may bring the new snore so close
# to the first one's end that too little of it is left to show the cut: the cut is then made
# again on a later snore, up to three times.
asleep_again() { ! face_changed asleep; }
recorded_past() { awk -v n="$(mark)" -v t="$1" 'BEGIN {exit !(n >= t)}'; }
# How long the snore cut at $t_cut played: the sound it makes with the new snore, less one snore.
cut_played() { bursts_now | awk -v t="$t_cut" -v s="$snore_len" '$1 >= t - 1.5 && $1 <= t + 0.5 {print $2 - s; exit}'; }
t_first_cut=
for attempt in 1 2 3; do
  button_shot "$work/asleep.png"
  coproc EVENTS { exec pactl subscribe; }
  started=0
  while read -r -t 15 -u "${EVENTS[0]}" event; do
    [[ $event == *"'new' on sink-input"* ]] && started=1 && break
  done
  ((started)) || fail "no snore started"
  xdotool click 1 sleep 0.42 click 1
  t_cut=$(mark)  # a little after the cut snore started, 0.42 s and more
  kill "$EVENTS_PID" 2>/dev/null
  wait "$EVENTS_PID" 2>/dev/null
  t_first_cut=${t_first_cut:-$t_cut}
  wait_for asleep_again || fail "Sleep did not wake the pet and put it back to bed"
  echo "snore cut at ${t_cut} s of recording"
  # The new snore, heard whole, ends before the next one starts 2.4 s after it.
  wait_for recorded_past "$(awk -v t="$t_cut" -v s="$snore_len" 'BEGIN {print t + s + 0.8}')" ||
    fail "the recording stopped"
  played=$(cut_played)
  awk -v p="$played" -v s="$snore_len" 'BEGIN {exit !(p != "" && p <= s - 0.45)}' && break
  echo "the clicks came ${played:-?} s into the snore, too late to show the cut"
  ((attempt < 3)) || fail "three times the clicks came too late in the snore to show the cut"
done

# ---- a game: Happy until the draw gives Memory (Dodge and Centipet are closed again) ----
# Wake the pet, so that the care buttons work.
xdotool click 1
away
awake() { button_shot "$work/now.png" && cmp -s "$work/awake-face.png" "$work/now.png"; }
wait_for awake || fail "Sleep did not wake the pet for the games"
# Happy until the draw gives Memory (title card 316x126, window 251x251); the other games are
# closed with their close buttons.
play_until "mousemove $happy_x $button_y click 1" 316x126 251x251
# Turning the middle card makes the click sound; nothing else follows one card. The card's sound
# must stand apart from the title card's: the recording is quiet when it is turned.
card_shot() { import -window root -crop "60x60+$((win_x + 95))+$((win_y + 95))" +repage "$1" 2>/dev/null; }
turned() { card_shot "$work/card-after.png" && ! cmp -s "$work/card-before.png" "$work/card-after.png"; }
wait_for no_stream || fail "the title card's sound never ended"
wait_for quiet_for 0.4 || fail "the recording never went quiet after the title card"
card_shot "$work/card-before.png"
for _ in 1 2 3; do
  # A click that reaches the window before it takes clicks turns nothing and is made again.
  xdotool mousemove $((win_x + 125)) $((win_y + 125)) click 1
  t_game=$(mark)
  wait_seconds=5 wait_for turned && break
  echo "a click on the card at ${t_game} s turned nothing"
done
cp "$work/card-before.png" "$artifacts/sound-card-before.png"
cp "$work/card-after.png" "$artifacts/sound-card-after.png"
wait_for no_stream || fail "the card's sound never ended"
import -window root "$artifacts/sound-memory.png"
close_game
echo "the card in Memory at ${t_game} s of recording"
# Quiet after the card's sound, so that the recording shows where it ends.
wait_for quiet_for 0.5 || fail "the recording never went quiet after the card's sound"
kill "$rec_pid" 2>/dev/null
wait "$rec_pid" 2>/dev/null
rec_pid=""

# ---- what the recording holds ----
python3 "$here/bursts.py" bursts "$work/rec.raw" >"$work/bursts.txt"
cp "$work/bursts.txt" "$artifacts/sound-bursts.txt"
result=$(python3 - "$work/bursts.txt" "$snore_len" "$click_len" "$t_sleep" "$t_first_cut" "$t_cut" "$t_game" <<'EOF'
import sys
bursts = [tuple(map(float, l.split())) for l in open(sys.argv[1])]
snore, click, t_sleep, t_first_cut, t_cut, t_game = map(float, sys.argv[2:8])
TOL = 0.08  # seconds a sound's measured length may differ from its file's
LAG = 0.5   # how far the recording's length may trail the sound heard at a mark
bad = []
def whole(b, length, what, tol=TOL):
    if abs(b[1] - length) > tol:
        bad.append(f"{what} at {b[0]:.2f} s lasted {b[1]:.2f} s, its file {length:.2f} s")

# Snores while the pet slept: every one whole but the first, which may run on from a sound the
# pet was making.
sleeping = [b for b in bursts if t_sleep + 0.6 < b[0] and b[0] + b[1] < t_first_cut - 1.5]
if len(sleeping) < 2:
    bad.append(f"{len(sleeping)} whole snores heard while the pet slept, 2 or more expected")
for b in sleeping:
    whole(b, snore, "a snore")

# The snore that going back to bed cut: it runs together with the new one into one sound, as
# long as the cut part plus one whole snore.
cut = [b for b in bursts if t_cut - 1.5 <= b[0] <= t_cut + LAG]
if not cut:
    bad.append(f"no snore started at {t_cut:.2f} s")
else:
    a = cut[0]
    played = a[1] - snore
    if not 0.3 <= played <= snore - 0.2:
        bad.append(f"the snore at {a[0]:.2f} s lasted {a[1]:.2f} s: not one cut snore and a whole one")
    print(f"CUT {a[0]:.3f} {played:.3f}")

# The game: the click's sound, whole, and nothing else meanwhile.
game = [b for b in bursts if t_game - 0.3 <= b[0] <= t_game + LAG + 0.4]
if len(game) != 1:
    bad.append(f"{len(game)} sounds after the card in Memory at {t_game:.2f} s, one expected")
else:
    whole(game[0], click, "the card in Memory", 0.04)  # a short click: a closer match
for line in bad:
    print("BAD " + line)
sys.exit(1 if bad else 0)
EOF
)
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
echo PASS
