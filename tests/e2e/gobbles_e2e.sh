#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Feeds a pet through Gobbles in the real program: creates a pet from the shipped frog, ages it
# past the young days with the age key, clicks the food button until the draw gives Gobbles
# (closing the other games with their close buttons), plays Gobbles to its fifth bite with the
# arrow keys, and checks that the food meter rose. A screenshot of the game in progress is kept.
#
# Steering: the game's 50 ms tick starts when the title card ends, and the card is ended by our
# own key press, so the script knows when every tick falls. It keeps an exact model of the game
# (step 80 + 30 x score twips, the bite box, the field), reads the food's and the pet's places
# from screenshots of the game window, and sends each arrow key in the middle of a tick
# interval. Where the screen shows the pet elsewhere than the model (a key handled a tick late
# on a busy machine), the model follows the screen; if that keeps happening, the script lets
# the pet run off the field, which puts it back in the corner at a standstill, and starts again.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

deadline=$((SECONDS + 50))
character="$(dirname "$program")/characters/Mossy"
[ -f "$character/pet.dat" ] || fail "no shipped character at $character"
work=$(mktemp -d)
trap '[ -n "${XDO_PID:-}" ] && kill "$XDO_PID" 2>/dev/null; stop_display; rm -rf "$work"' EXIT

start_display
start_program

# Viewable windows of the program other than the main one, "id WxH+X+Y" per line.
others() { other_windows; }
# until SECONDS COMMAND...: retries COMMAND until it succeeds or the seconds have passed.
until_ok() {
  local end=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  while ((${EPOCHREALTIME/./} < end)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.03
  done
  return 1
}
no_others() { [ -z "$(others)" ]; }
main_geometry() {
  read -r main_x main_y main_w main_h < <(xwininfo -id "$main" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
}

# ---- a new pet, through the chooser as a user makes one ----
create_pet m Gobbo

# ---- three minutes older at once, so the meters are no longer held at 1500 ----
main_geometry
# Food button and food meter: the window is laid out from its right edge (Food.left = width - 3720 twips).
food_x=$((main_x + main_w - 228))
food_y=$((main_y + 52))
meter_x=$((main_w - 228))
# The food meter's height in pixels: purple (C47DF2) pixels in its column.
meter_px() {
  import -window "$main" -crop "1x$((main_h - 60))+${meter_x}+60" -depth 8 rgb:- 2>/dev/null |
    od -An -v -tu1 -w3 |
    awk '{d = ($1 > 196 ? $1 - 196 : 196 - $1) + ($2 > 125 ? $2 - 125 : 125 - $2) + ($3 > 242 ? $3 - 242 : 242 - $3); if (d < 40) n++} END {print n + 0}'
}

# A new pet keeps the bars' full heights until its first needs tick (within 5 s) sets them
# to 1500 (100 px); only then is the age raised, or a won game would find the meter near full.
young_meter() { (($(meter_px) <= 101)); }
until_ok 7 young_meter || fail "the food meter never came down to 1500 after the pet was made"
xdotool mousemove $((main_x + 60)) $((main_y + main_h - 20))
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
xdotool key grave grave grave
import -window root "$artifacts/gobbles-pet.png"

# ---- the care draw: click Food until the title card is Gobbles' (257 x 182 px) ----
# The food button's title cards (Whack, Pacpet, Gobbles), its games' windows and where their
# close buttons are.
cards="305x57|251x104|257x182"
declare -A close_at=([271x176]="259 12" [226x226]="214 12" [255x255]="221 12")
coproc XDO { exec xdotool - 2>/dev/null; }
xfd=${XDO[1]}
gobbles=""
for attempt in $(seq 25); do
  [ $SECONDS -lt $deadline ] || fail "out of time before Gobbles came up"
  before_px=$(meter_px) before_s=$SECONDS
  xdotool mousemove "$food_x" "$food_y" click 1
  if ! wait_other 3 "$cards"; then
    continue  # the egg may not have hatched yet: the care buttons are still disabled
  fi
  card_size=$win_size
  # Any key ends the card; the game's timer starts as it goes.
  xdotool mousemove $((main_x + main_w / 2)) $((main_y + main_h / 2))
  printf 'key space\n' >&"$xfd"
  T0=${EPOCHREALTIME/./}
  wait_other 5 "271x176|226x226|255x255" || fail "no game window after the $card_size title card"
  game_size=$win_size
  if [ "$card_size" = 257x182 ] && [ "$game_size" = 255x255 ]; then
    gobbles=$win
    break
  fi
  [ "$card_size/$game_size" = 305x57/271x176 ] || [ "$card_size/$game_size" = 251x104/226x226 ] ||
    fail "the $card_size title card came before a $game_size game window"
  read -r cx cy <<<"${close_at[$game_size]}"
  xdotool mousemove $((win_x + cx)) $((win_y + cy)) click 1
  closed() { ! others | grep -q "^$win "; }
  until_ok 5 closed || fail "the close button did not close the $game_size game"
done
[ -n "$gobbles" ] || fail "25 food clicks never drew Gobbles"
echo "Gobbles drawn at attempt $attempt; food meter ${before_px} px"

# ---- the game model ----
bg_hex=$(tr -d '\r' <"$character/pet.dat" | sed -n 's/^GobblesBG=\([0-9A-Fa-f]\{6\}\)$/\1/p')
[ -n "$bg_hex" ] || fail "no GobblesBG in pet.dat"
bg_r=$((16#${bg_hex:0:2})) bg_g=$((16#${bg_hex:2:2})) bg_b=$((16#${bg_hex:4:2}))
# What differs from the background, as "x,y,colour" lines.
foreground() { convert "$@" -fuzz 8% -transparent "rgb($bg_r,$bg_g,$bg_b)" sparse-color:- | tr ' ' '\n'; }
# Bounding box "x y w h" of what a sprite shows over the game's background.
sprite_box() {
  foreground -size "$(identify -format '%wx%h' "$1")" "xc:rgb($bg_r,$bg_g,$bg_b)" "$1" -composite |
    awk -F, 'NF >= 2 { x = $1; y = $2; if (!n++) { x0 = x1 = x; y0 = y1 = y }
             if (x < x0) x0 = x; if (x > x1) x1 = x; if (y < y0) y0 = y; if (y > y1) y1 = y }
             END { print x0, y0, x1 - x0 + 1, y1 - y0 + 1 }'
}
read -r food_ox food_oy food_w food_h < <(sprite_box "$character/gobbles.png")
declare -A OX OY OW OH
for f in E:east W:west N:north S:south; do
  read -r OX[${f%%:*}] OY[${f%%:*}] OW[${f%%:*}] OH[${f%%:*}] < <(sprite_box "$character/${f#*:}big.png")
done

# MARGIN: twips of doubt about where the food and the pet are, read from whole pixels.
FIELD=3130 MARGIN=25
declare -A KEY=()          # tick -> the arrow pressed just before it
declare -A MOVED=()        # ticks that a late key was moved to, already sent
declare -a PX PY PS PD PF  # after tick k: pet left, top, score, facing; direction during tick k
FX=0 FY=0 food_known=0
bites_goal=5

# Runs the model from tick $1 to $2 from the state after tick $1 - 1, with the keys in KEY and
# the food at FX,FY (eaten at most once). Sets BITE to the tick of that bite (0 if none) and OFF
# to the first tick off the field (0 if none).
simulate() {
  local k x y s sc d f
  BITE=0 OFF=0
  x=${PX[$1 - 1]} y=${PY[$1 - 1]} sc=${PS[$1 - 1]} d=${PD[$1 - 1]} f=${PF[$1 - 1]}
  for ((k = $1; k <= $2; k++)); do
    [ -n "${KEY[$k]:-}" ] && d=${KEY[$k]}
    s=$((80 + 30 * sc))
    case $d in
      Right) x=$((x + s)) f=E ;; Left) x=$((x - s)) f=W ;; Down) y=$((y + s)) f=S ;; Up) y=$((y - s)) f=N ;;
    esac
    if ((food_known && BITE == 0 && y - 50 < FY && FY < y + 425 && x - 50 < FX && FX < x + 425)); then
      BITE=$k
      sc=$((sc + 1))
    fi
    if ((OFF == 0 && (x < 0 || y < 0 || x > FIELD || y > FIELD))); then OFF=$k; fi
    PX[$k]=$x PY[$k]=$y PS[$k]=$sc PD[$k]=$d PF[$k]=$f
  done
}

# Keeps the pet safe while the next food is read: from tick $1 it runs back and forth along the
# side with the most room, turning every few ticks, whatever its speed.
hold_from() {
  local k=$1 x=${PX[$1 - 1]} y=${PY[$1 - 1]} dir back room m j
  clear_keys_from "$k"
  dir=Right room=$((FIELD - x))
  ((x > room)) && dir=Left room=$x
  ((FIELD - y > room)) && dir=Down room=$((FIELD - y))
  ((y > room)) && dir=Up room=$y
  case $dir in Right) back=Left ;; Left) back=Right ;; Down) back=Up ;; Up) back=Down ;; esac
  m=$(((room - 200) / 200 - 1))
  ((m > 3)) && m=3
  ((m < 1)) && m=1
  for ((j = 0; j < 60; j++)); do
    if ((j % 2 == 0)); then KEY[$((k + j * m))]=$dir; else KEY[$((k + j * m))]=$back; fi
  done
}

clear_keys_from() {
  local t
  for t in "${!KEY[@]}"; do ((t >= $1)) && unset "KEY[$t]"; done
  for t in "${!MOVED[@]}"; do ((t >= $1)) && unset "MOVED[$t]"; done
}

# Plans the way to the food from tick $1 (state after tick $1 - 1 known) along one axis then the
# other, turning in the middle of the ticks that line the pet up with the food; keeps the plan
# that tolerates the most lateness. Sets PLAN_BITE.
plan_from() {
  local ks=$1 best=-1 bestkeys="" order c1 lo1 hi1 d1 d2 k j ja jb jt run s keys
  local x0=${PX[$ks - 1]} y0=${PY[$ks - 1]}
  local xlo=$((FX - 425 + 1 + MARGIN)) xhi=$((FX + 50 - 1 - MARGIN)) ylo=$((FY - 425 + 1 + MARGIN)) yhi=$((FY + 50 - 1 - MARGIN))
  ((xlo < 0)) && xlo=0
  ((ylo < 0)) && ylo=0
  ((xhi > FIELD)) && xhi=$FIELD
  ((yhi > FIELD)) && yhi=$FIELD
  for order in xy yx; do
    if [ $order = xy ]; then
      c1=$x0 lo1=$xlo hi1=$xhi
      if ((x0 < xlo)); then d1=Right; else d1=Left; fi
      if ((y0 < FY)); then d2=Down; else d2=Up; fi
    else
      c1=$y0 lo1=$ylo hi1=$yhi
      if ((y0 < ylo)); then d1=Down; else d1=Up; fi
      if ((x0 < FX)); then d2=Right; else d2=Left; fi
    fi
    if ((c1 >= lo1 && c1 <= hi1)); then
      keys="$ks:$d2" run=99
    else
      # Where the first leg lines up: ticks j whose previous position is inside the window.
      s=$((80 + 30 * ${PS[$ks - 1]}))
      # The turn key for tick j freezes the first axis where tick j - 1 left it.
      ja=0 jb=0
      for ((j = ks + 1; j < ks + 60; j++)); do
        local n=$((j - ks)) c
        if [ "$d1" = Right ] || [ "$d1" = Down ]; then c=$((c1 + n * s)); else c=$((c1 - n * s)); fi
        ((c < 0 || c > FIELD)) && break
        if ((c >= lo1 && c <= hi1)); then
          ((ja == 0)) && ja=$j
          jb=$j
        elif ((ja)); then break; fi
      done
      ((ja)) || continue
      run=$((jb - ja))
      jt=$((ja + run / 2))
      keys="$ks:$d1 $jt:$d2"
    fi
    # Check the whole way in the model.
    clear_keys_from "$ks"
    for k in $keys; do KEY[${k%%:*}]=${k#*:}; done
    simulate "$ks" $((ks + 80))
    if ((BITE && (OFF == 0 || OFF > BITE) && run > best)); then
      best=$run bestkeys=$keys
    fi
  done
  clear_keys_from "$ks"
  ((best >= 0)) || return 1
  for k in $bestkeys; do KEY[${k%%:*}]=${k#*:}; done
  simulate "$ks" $((ks + 80))
  PLAN_BITE=$BITE
  return 0
}

sent_upto=0 LAG=3000
exec {nap}<> <(:)  # a pipe nobody writes to: reading it with a time-out sleeps without a process
# Sends the keys that fall due up to time $1 (microseconds), each in the middle of its tick
# interval. A key that leaves too late for its tick counts, in the model, from the tick that it
# can still reach; then the function returns 1 so that the caller can plan again.
pump_until() {
  local until now next t at eff late=0
  while :; do
    now=${EPOCHREALTIME/./}
    until=$1
    next=""
    for ((t = sent_upto + 1; t <= (now - T0) / 50000 + 2; t++)); do
      if [ -n "${KEY[$t]:-}" ] && [ -z "${MOVED[$t]:-}" ]; then next=$t; break; fi
    done
    if [ -n "$next" ]; then
      at=$((T0 + (next - 1) * 50000 + 25000))
      if ((at <= now)); then
        printf 'key %s\n' "${KEY[$next]}" >&"$xfd"
        eff=$(((now + LAG - T0) / 50000 + 1))
        if ((eff > next)); then
          echo "key for tick $next went $(((now - T0 - (next - 1) * 50000) / 1000)) ms into its interval" >&2
          # A later key planned for that tick would still win over this one.
          [ -z "${KEY[$eff]:-}" ] && KEY[$eff]=${KEY[$next]} MOVED[$eff]=1
          unset "KEY[$next]"
          late=1
        fi
        sent_upto=$next
        continue
      fi
      ((at < until)) && until=$at
    elif (((now - T0) / 50000 > sent_upto)); then
      sent_upto=$(((now - T0) / 50000))
    fi
    ((now >= $1)) && return $((late))
    t=$((until - now))
    ((t > 20000)) && t=20000
    if ((t > 0)); then
      printf -v t '0.%06d' "$t"
      read -r -t "$t" -u "$nap" _
    fi
  done
}

# Reads the game window in the background: the time it started, then the bounding box and size
# of each group of touching foreground pixels ("x y w h pixels"), leaving out the window's edge,
# the close button and the score.
sense() {
  local out=$1 ta=${EPOCHREALTIME/./}
  echo "$ta" >"$out.tmp"
  nice -n 5 import -window "$gobbles" miff:- 2>/dev/null |
    nice -n 5 convert - -fuzz 8% -transparent "rgb($bg_r,$bg_g,$bg_b)" sparse-color:- | tr ' ' '\n' |
    awk -F, -v W=255 '
      function find(a) { while (P[a] != a) { P[a] = P[P[a]]; a = P[a] } return a }
      NF >= 2 { x = $1 + 0; y = $2 + 0
        if (x == 0 || y == 0 || x >= W - 1 || y >= W - 1 || (x >= 206 && y <= 26)) next
        id = n++; X[id] = x; Y[id] = y; P[id] = id; at[x "," y] = id
        for (dy = -2; dy <= 0; dy++) for (dx = -2; dx <= 2; dx++) {
          if (dy == 0 && dx >= 0) break
          k = (x + dx) "," (y + dy)
          if (k in at) { a = find(id); b = find(at[k]); if (a != b) P[a] = b }
        } }
      END { for (i = 0; i < n; i++) { r = find(i)
              if (!(r in c)) { x0[r] = x1[r] = X[i]; y0[r] = y1[r] = Y[i] }
              c[r]++; if (X[i] < x0[r]) x0[r] = X[i]; if (X[i] > x1[r]) x1[r] = X[i]; if (Y[i] < y0[r]) y0[r] = Y[i]; if (Y[i] > y1[r]) y1[r] = Y[i] }
            for (r in c) print x0[r], y0[r], x1[r] - x0[r] + 1, y1[r] - y0[r] + 1, c[r] }' >>"$out.tmp"
  mv "$out.tmp" "$out"
}

# Starts a reading and keeps sending keys until it is done. Sets the food (food_seen, NFX, NFY)
# when a whole piece was seen, and holds the model to the pet on the screen: a pet found away
# from the model (a key that was handled a tick late) moves the model there; one found in the
# corner while the model has it elsewhere ran off the field. Fails after three such surprises in
# a row.
mismatches=0
read_field() {
  local f="$work/sense.$RANDOM" ta k k0 el et fc x y w h c best="" bestd=999999 d ox oy
  sense "$f" &
  while [ ! -f "$f" ]; do pump_until $((${EPOCHREALTIME/./} + 10000)); done
  food_seen=0 pet_seen=0
  {
    read -r ta
    while read -r x y w h c; do
      if ((w >= food_w - 1 && w <= food_w + 1 && h >= food_h - 1 && h <= food_h + 1)); then
        food_seen=1 NFX=$(((x - food_ox) * 15)) NFY=$(((y - food_oy) * 15))
      fi
      for fc in E W N S; do
        if ((w >= OW[$fc] - 2 && w <= OW[$fc] + 2 && h >= OH[$fc] - 2 && h <= OH[$fc] + 2)); then
          pet_seen=1 qx=$x qy=$y
        fi
      done
    done
  } <"$f"
  rm -f "$f"
  # Beside the close button and the score, or touching the food, the pet shows no whole box.
  ((pet_seen)) || return 0
  k0=$(((ta - T0) / 50000))
  for ((k = k0; k <= k0 + 2; k++)); do
    [ -n "${PX[$k]:-}" ] || continue
    el=$(((PX[k] + 7) / 15)) et=$(((PY[k] + 7) / 15))
    for fc in ${PF[$k]/\?/E W N S}; do
      ox=$((qx - OX[$fc] - el)) oy=$((qy - OY[$fc] - et))
      if ((${ox#-} <= 3 && ${oy#-} <= 3)); then
        mismatches=0
        return 0
      fi
      d=$((${ox#-} + ${oy#-}))
      ((d < bestd)) && bestd=$d best="$k $fc $((qx - OX[$fc])) $((qy - OY[$fc]))"
    done
  done
  [ -n "$best" ] || return 0
  ((++mismatches <= 3)) || { mismatches=0; return 1; }
  read -r k fc x y <<<"$best"
  if ((x <= 3 && y <= 3)); then
    echo "pet found in the corner at tick $k: it ran off the field" >&2
    corner_at "$k" "$fc"
  else
    echo "pet found at $x,$y px at tick $k, the model had $(((PX[k] + 7) / 15)),$(((PY[k] + 7) / 15)): following it" >&2
    PX[k]=$((x * 15)) PY[k]=$((y * 15)) PF[k]=$fc base_tick=$k
  fi
  return 0
}

game_up() { xwininfo -id "$gobbles" 2>/dev/null | grep -q 'IsViewable'; }

# The model's state after tick $1 becomes the known state: the pet standing in the corner.
corner_at() {
  PX[$1]=0 PY[$1]=0 PS[$1]=0 PD[$1]="" PF[$1]=${2:-?} base_tick=$1 food_known=0 expecting=0
  clear_keys_from $(($1 + 1))
}

# Lets the pet run off the field (with no key it keeps going until then) and waits in the corner.
restart_from_corner() {
  echo "model and screen disagree: letting the pet run off the field" >&2
  KEY=() MOVED=()
  pump_until $((${EPOCHREALTIME/./} + 2200000))
  corner_at $(((${EPOCHREALTIME/./} - T0) / 50000))
  sent_upto=$base_tick
}

# ---- play ----
wait_for game_up || fail "the Gobbles window is not viewable"
pump_until $((T0 + 120000))  # the first tick lays the first piece
corner_at $(((${EPOCHREALTIME/./} - T0) / 50000)) E
shot_pid=""
retried=0
while game_up; do
  [ $SECONDS -lt $deadline ] || fail "out of time while playing Gobbles"
  # The model up to a little past now. A moving pet runs back and forth from there while the
  # field is read, whatever keys came late before.
  k=$(((${EPOCHREALTIME/./} - T0) / 50000))
  simulate $((base_tick + 1)) $((k + 2))
  if [ -n "${PD[$((k + 2))]}" ] && ((PS[k + 2] < bites_goal)); then hold_from $((k + 3)); fi
  simulate $((k + 3)) $((k + 12))
  if ! read_field; then
    game_up || break
    restart_from_corner
    continue
  fi
  if ((!food_seen)); then
    pump_until $((${EPOCHREALTIME/./} + 80000))
    continue
  fi
  if ((expecting && NFX == FX && NFY == FY)); then
    # The piece we meant to eat is still there. The screen may lag a tick: look once more.
    if ((!retried)); then
      retried=1
      pump_until $((${EPOCHREALTIME/./} + 80000))
      continue
    fi
    restart_from_corner
    continue
  fi
  retried=0 expecting=0
  FX=$NFX FY=$NFY food_known=1
  # Plan from a few ticks ahead, from the state the model gives then.
  ks=$(($(((${EPOCHREALTIME/./} - T0) / 50000)) + 3))
  simulate $((base_tick + 1)) $((ks - 1))
  if ((BITE)); then
    # The pet eats this piece on its own (it lay in its way): hold on from there.
    base_tick=$BITE expecting=1 food_known=0
    ((PS[BITE] >= bites_goal)) || hold_from $((BITE + 1 > ks - 1 ? BITE + 1 : ks - 1))
    pump_until $((T0 + BITE * 50000 + 30000))
    continue
  fi
  if ! plan_from "$ks"; then
    pump_until $((${EPOCHREALTIME/./} + 80000))
    continue
  fi
  bite=$PLAN_BITE
  score=${PS[$bite]}
  ((score >= bites_goal)) || hold_from $((bite + 1))
  simulate "$ks" $((bite + 8))
  echo "food at $FX,$FY: bite $score planned for tick $bite"
  if [ -z "$shot_pid" ] && ((score >= 2)); then
    import -window root "$artifacts/gobbles-game.png" 2>/dev/null &
    shot_pid=$!
  fi
  # A key that left too late changes the way: plan again from the model.
  pump_until $((T0 + bite * 50000 + 30000)) || continue
  base_tick=$bite expecting=1 food_known=0
  ((score >= bites_goal)) && pump_until $((${EPOCHREALTIME/./} + 300000))
done
[ -n "$shot_pid" ] || fail "the game ended before a screenshot was taken"
wait "$shot_pid"

# ---- the reward ----
until_ok 5 no_others || fail "a window stayed up after the game"
sleep 0.1
after_px=$(meter_px)
echo "food meter ${before_px} px before, ${after_px} px after"
# The reward is 500 twips (33 px); meanwhile the needs tick takes 30 twips (2 px) every 5 s.
ticks=$(((SECONDS - before_s) / 5 + 2))
((after_px - before_px >= (500 - 30 * ticks) / 15 - 3)) || fail "the food meter rose from $before_px to $after_px px only"
import -window root "$artifacts/gobbles-after.png"
exec {xfd}>&-
echo "PASS"
