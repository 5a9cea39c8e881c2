# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared helpers for the end-to-end scripts: a private Xvfb display and waiting for windows.
# Usage: source lib.sh; start_display; ... ; (stop_display runs on exit)

# The unit tests run offscreen; the real program here must use the X display.
export QT_QPA_PLATFORM=xcb
# The same run on every machine, whatever its locale: none at all, as on a new system or for a
# service, where the program must start as quietly as anywhere.
unset LANG LANGUAGE LC_ALL LC_CTYPE LC_COLLATE LC_MESSAGES LC_MONETARY LC_NUMERIC LC_TIME \
  LC_ADDRESS LC_IDENTIFICATION LC_MEASUREMENT LC_NAME LC_PAPER LC_TELEPHONE
# A run in another language names it in E2E_LANG; the program gets it as LANG, as from a session.
if [ -n "${E2E_LANG:-}" ]; then export LANG=$E2E_LANG; fi

program=${1:?program path}
artifacts=${2:?artifacts folder}
mkdir -p "$artifacts"
# A desktop session gives every program a runtime folder of its own; a machine without one (CI,
# a chroot, a service) gets a private one here.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 0700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  private_runtime=$XDG_RUNTIME_DIR
fi

# start_display: a private Xvfb display, its number drawn from E2E_DISPLAYS (FIRST-LAST, by
# default 200-599), so that runs side by side on one machine can keep to ranges of their own.
start_display() {
  # A display number of our own: another run may start an Xvfb at the same moment, so after
  # the display answers, our own server must still be alive for it to be ours.
  local n tries range=${E2E_DISPLAYS:-200-599}
  local first=${range%-*} last=${range#*-}
  [[ $first =~ ^[0-9]+$ && $last =~ ^[0-9]+$ ]] && ((first <= last)) ||
    { echo "E2E_DISPLAYS must read FIRST-LAST, not $range" >&2; exit 1; }
  for tries in $(seq 40); do
    n=$((first + (RANDOM + $$) % (last - first + 1)))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    # -noreset: a server resets whenever its last client leaves (xdpyinfo below, a bus launcher
    # that sets its address on the root window), and a program that connects during the reset
    # is refused; Qt then aborts.
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if xdpyinfo >/dev/null 2>&1; then
        sleep 0.1
        kill -0 "$xvfb_pid" 2>/dev/null && return 0
        break
      fi
      sleep 0.05
    done
    kill "$xvfb_pid" 2>/dev/null
  done
  echo "could not start Xvfb" >&2
  exit 1
}

stop_display() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  [ -z "${private_runtime:-}" ] || rm -rf "$private_runtime"
  return 0
}
trap stop_display EXIT

# wait_for COMMAND...: retries COMMAND until it succeeds, for up to $wait_seconds (10) seconds.
wait_for() {
  local end=$((SECONDS + ${wait_seconds:-10}))
  while :; do
    "$@" >/dev/null 2>&1 && return 0
    [ $SECONDS -lt $end ] || return 1
    sleep 0.05
  done
}

# start_sound_server FOLDER [PULSEAUDIO OPTIONS...]: a private PulseAudio server with one null
# sink, nestorby_e2e, reachable only through FOLDER/run/pulse/native, where libpulse looks for
# it (PULSE_RUNTIME_PATH); its log goes to FOLDER/pulse.log. Sets sound_server_pid. The sink mixes
# a new sound in after what it has already mixed, never over it (norewinds): a rewind would
# replace what the sink's monitor has already recorded, and the monitor would miss the start
# of the sound.
start_sound_server() {
  local work=$1
  shift
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" PULSE_RUNTIME_PATH="$work/run/pulse"
  export PULSE_STATE_PATH="$work/state" XDG_CONFIG_HOME="$work/home/.config"
  unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS
  mkdir -p "$HOME" "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
  chmod 700 "$XDG_RUNTIME_DIR" "$PULSE_RUNTIME_PATH"
  # -n: none of the system's default modules, only a null sink and our socket.
  pulseaudio -n --daemonize=no --system=no --exit-idle-time=-1 --use-pid-file=no --realtime=no \
    --high-priority=yes "$@" --log-target=file:"$work/pulse.log" \
    -L "module-native-protocol-unix socket=$PULSE_RUNTIME_PATH/native auth-anonymous=1" \
    -L "module-null-sink sink_name=nestorby_e2e rate=44100 channels=2 norewinds=1" &
  sound_server_pid=$!
  wait_seconds=15 wait_for pactl info || fail "the private sound server did not start: $(tail -3 "$work/pulse.log")"
}

fail() {
  echo "FAIL: $*" >&2
  # A program that is no longer running may have said why in its log.
  if [ -n "${app_pid:-}" ] && ! kill -0 "$app_pid" 2>/dev/null && [ -s "${app_log:-}" ]; then
    echo "The program has ended. It printed:" >&2
    tail -c 800 "$app_log" >&2
  fi
  import -window root "$artifacts/failure-$(basename "$0" .sh).png" 2>/dev/null
  exit 1
}

# Mapped top-level windows, one "id WxH+X+Y" per line.
mapped_windows() {
  xwininfo -root -children 2>/dev/null | awk '/^ +0x/ && $0 !~ /has no name/ || /^ +0x/ {print}' |
    while read -r id rest; do
      if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        geo=$(xwininfo -id "$id" | awk '/-geometry/ {print $2}')
        echo "$id $geo"
      fi
    done
}

# Viewable windows of the program other than the main one ($main), "id WxH+X+Y" per line.
other_windows() {
  local id
  for id in $(xdotool search --onlyvisible --class '^nestorby$' 2>/dev/null); do
    [ "$id" = "${main:-}" ] && continue
    xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '/IsViewable/ {v = 1} /-geometry/ {g = $2} END {if (v) print id, g}'
  done
}
# Whether the program shows a window besides the main one, or none, for wait_for.
some_other_window() { [ -n "$(other_windows)" ]; }
no_other_window() { [ -z "$(other_windows)" ]; }

# wait_other SECONDS [SIZES]: waits for another window, of one of the sizes if given (a regular
# expression such as "257x182|251x104"); sets win, win_size, win_x, win_y.
wait_other() {
  local line end=$((SECONDS + $1))
  while [ $SECONDS -lt $end ]; do
    line=$(other_windows | grep -E " (${2:-[0-9]+x[0-9]+})\+" | head -n 1)
    if [ -n "$line" ]; then
      win=${line%% *}
      local geo=${line#* }
      win_size=${geo%%+*}
      geo=${geo#*+}
      win_x=${geo%%+*}
      win_y=${geo#*+}
      return 0
    fi
    sleep 0.03
  done
  return 1
}

# start_program [LOG]: starts the program and waits for its main window; sets $main. What the
# program prints goes to $artifacts/LOG.log (by default named after the script). Fails at once,
# with what the program printed, when the program or the display ends first.
start_program() {
  app_log=$artifacts/${1:-$(basename "$0" .sh)}.log
  "$program" >"$app_log" 2>&1 &
  app_pid=$!
  # A machine busy building may take a while to start a program.
  local end=$((SECONDS + 30))
  main=
  while [ -z "$main" ]; do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid"
      fail "the program ended (exit status $?) before its main window mapped"
    fi
    [ -z "${xvfb_pid:-}" ] || kill -0 "$xvfb_pid" 2>/dev/null || fail "the display ended before the main window mapped"
    [ $SECONDS -lt $end ] || fail "the main window did not map"
    sleep 0.05
    main=$(xdotool search --onlyvisible --name '^Nestorby$' 2>/dev/null | head -n 1)
  done
}

# file_menu KEY: opens the main window's File menu with F and chooses the item with that key.
file_menu() {
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
  xdotool key --window "$main" f
  wait_for some_other_window || fail "F popped up no menu"
  xdotool key "$1"
}

# create_pet FOLDER-TYPE-AHEAD NAME: New Pet through the chooser and the name dialog, as a user
# does it: F, N, into "characters" and the character's folder, Create, the name, Enter. Clicks
# follow QT_SCALE_FACTOR (a whole number) when the screen is scaled.
create_pet() {
  local letter=$1 name=$2 chooser geo cx cy s=${QT_SCALE_FACTOR:-1}
  file_menu n
  wait_for xdotool search --onlyvisible --name '^New Pet$' || fail "New Pet opened no chooser"
  chooser=$(xdotool search --onlyvisible --name '^New Pet$' | head -n 1)
  geo=$(xwininfo -id "$chooser" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  read -r cx cy <<<"$geo"
  xdotool mousemove $((cx + 60 * s)) $((cy + 60 * s))
  xdotool windowfocus "$chooser" 2>/dev/null
  # The folder list's type-ahead joins letters typed within 0.4 s: a pause between folders.
  xdotool key c Return
  sleep 0.6
  xdotool key "$letter" Return
  sleep 0.6
  # "Create  Current  Pet" lies at 2325,2775 twips, 2265 x 390.
  xdotool mousemove $((cx + 230 * s)) $((cy + 198 * s)) click 1
  wait_for xdotool search --onlyvisible --name '^Name Your Pet$' || fail "Create opened no name dialog"
  xdotool windowfocus "$(xdotool search --onlyvisible --name '^Name Your Pet$' | head -n 1)" 2>/dev/null
  xdotool type --delay 20 "$name"
  xdotool key Return
  wait_for sh -c "! xdotool search --onlyvisible --name '^New Pet\$'" || fail "the chooser stayed up"
}
