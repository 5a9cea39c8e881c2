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

# Pictures the helpers take to compare, gone with the display.
shots=$(mktemp -d)
# What fail() says reaches the test's output even from a check whose output wait_for hides.
exec {report_fd}>&2

start_display() {
  # The server picks a display number nobody uses (-displayfd), and names it once it takes
  # connections. -noreset: a server resets whenever its last client leaves (a screenshot, a bus
  # launcher that sets its address on the root window), and a program that connects during the
  # reset is refused; Qt then aborts.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$shots/display" >"$shots/xvfb.log" 2>&1 &
  xvfb_pid=$!
  display_ready() {
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(tail -n 3 "$shots/xvfb.log")"
    grep -qx '[0-9]\+' "$shots/display"
  }
  wait_for display_ready || fail "Xvfb named no display"
  export DISPLAY=":$(cat "$shots/display")"
}

stop_display() {
  # Killed outright, as SIGTERM did before it came to save the pet: a run's end writes nothing.
  [ -n "${app_pid:-}" ] && kill -KILL "$app_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  [ -z "${private_runtime:-}" ] || rm -rf "$private_runtime"
  rm -rf "$shots"
  return 0
}
trap stop_display EXIT

# Bash's own clock, in microseconds (the locale's decimal sign taken out).
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# wait_for COMMAND...: retries COMMAND every $wait_every (0.05) seconds until it succeeds, for up
# to $wait_seconds (30) seconds. The deadline only bounds how long a broken run takes to fail, so
# it leaves a busy machine plenty of time; a working run goes on the moment COMMAND succeeds.
# COMMAND runs in this shell (it may set variables), its output hidden.
wait_for() {
  local end=$(($(now_us) + ${wait_seconds:-30} * 1000000))
  until "$@" >/dev/null 2>&1; do
    (($(now_us) < end)) || return 1
    sleep "${wait_every:-0.05}"
  done
}

# colours WINDOW [CROP]: how many colours a screenshot of the window (or of WxH+X+Y in it) holds.
colours() { import -window "$1" ${2:+-crop "$2"} +repage -format '%k' info: 2>/dev/null; }
# A window is painted once its area holds more than one colour: until the program draws it, a
# new window shows the one colour beneath it.
painted() { (($(colours "$1" || echo 0) > 1)); }
# wait_painted WINDOW WHAT: waits for the window to be painted, or fails naming WHAT.
wait_painted() { wait_for painted "$1" || fail "$2 was never painted (1 colour in its area)"; }

# shoot WINDOW NAME: a screenshot of the window, kept as NAME for looks_changed.
shoot() { import -window "$1" +repage "$shots/$2.png" 2>/dev/null; }
# looks_changed WINDOW NAME: whether the window now shows something else than when shot as NAME.
looks_changed() { shoot "$1" now && ! cmp -s "$shots/$2.png" "$shots/now.png"; }

# ends_within SECONDS: waits for the program's process to end (a process that has ended but is
# not yet reaped counts as ended), and reaps it; sets app_status to its exit status.
program_ended() { ! kill -0 "$app_pid" 2>/dev/null || [ "$(ps -o stat= -p "$app_pid" | cut -c1)" = Z ]; }
ends_within() {
  wait_seconds=$1 wait_every=0.05 wait_for program_ended || return 1
  wait "$app_pid" 2>/dev/null
  app_status=$?
  return 0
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
  echo "FAIL: $*" >&$report_fd
  # A program that is no longer running may have said why in its log.
  if [ -n "${app_pid:-}" ] && ! kill -0 "$app_pid" 2>/dev/null && [ -s "${app_log:-}" ]; then
    echo "The program has ended. It printed:" >&$report_fd
    tail -c 800 "$app_log" >&$report_fd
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
# Whether the program shows a window besides the main one, painted (a menu that popped up has
# then taken the keyboard, which it does as it is shown), or none, for wait_for.
some_other_window() {
  local line
  line=$(other_windows | head -n 1)
  [ -n "$line" ] && painted "${line%% *}"
}
no_other_window() { [ -z "$(other_windows)" ]; }
# shown WINDOW: whether the program still shows that window.
shown() { other_windows | grep -q "^$1 "; }

# play_until CLICK CARD GAME: clicks a care button (CLICK: xdotool's words, such as "mousemove X
# Y click 1") until its draw gives the game whose title card and window have the sizes CARD and
# GAME, up to 25 times; every other game is ended with its close button. The button's other
# games, and any added later, need no mention: a title card is whatever window comes up, its
# game whatever comes up once it has gone. Sets win, win_size, win_x, win_y to the game's
# window; a draw is one line of output. The script defines away, which moves the mouse off the
# buttons while a title card is up.
play_until() {
  local attempt card card_size
  for attempt in $(seq 25); do
    # shellcheck disable=SC2086  # the words of the click
    xdotool $1
    # Until the egg hatches, the care buttons take no clicks.
    wait_other 5 || { echo "click $attempt: no title card"; continue; }
    card=$win card_size=$win_size
    on_top "$card" || fail "the $card_size title card came up below the main window"
    away
    xdotool key space  # any key ends the card
    wait_for not_shown "$card" || fail "the $card_size title card did not end at a key"
    wait_other 30 || fail "no game window after the $card_size title card"
    on_top "$win" || fail "the $win_size game window came up below the main window"
    echo "click $attempt: title card $card_size, game $win_size"
    if [ "$card_size" = "$2" ]; then
      [ "$win_size" = "$3" ] || fail "the $2 title card came before a $win_size window"
      return 0
    fi
    close_game
  done
  fail "25 clicks never drew the game of the $2 title card"
}
not_shown() { ! shown "$1"; }

# close_game: clicks the close button of the game window in win, found by its picture, and waits
# for the window to go.
close_game() {
  local at cx cy
  at=$(python3 "$e2e_dir/find_picture.py" "$win" "$close_picture") ||
    fail "the $win_size game window shows no close button"
  read -r cx cy <<<"$at"
  xdotool mousemove $((win_x + cx)) $((win_y + cy)) click 1
  wait_for not_shown "$win" || fail "the close button did not close the $win_size game"
}
# The games' close button as the build draws it.
close_picture="$(dirname "$program")/../app/artwork/art/gameXUp.png"
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# on_top WINDOW: whether WINDOW lies above the main window (xwininfo lists the root's children
# top first).
on_top() {
  xwininfo -root -children | awk -v m="$(printf '0x%x' "$main")" -v w="$(printf '0x%x' "$1")" \
    '$1 == m {mi = NR} $1 == w {wi = NR} END {exit !(wi && mi > wi)}'
}

# other_window_painted SIZES: whether another window, of one of the sizes, is up and painted;
# sets win, win_size, win_x, win_y.
other_window_painted() {
  local line geo
  line=$(other_windows | grep -E " ($1)\+" | head -n 1)
  [ -n "$line" ] && painted "${line%% *}" || return 1
  win=${line%% *}
  geo=${line#* }
  win_size=${geo%%+*}
  geo=${geo#*+}
  win_x=${geo%%+*}
  win_y=${geo#*+}
}
# wait_other SECONDS [SIZES]: waits for another window, of one of the sizes if given (a regular
# expression such as "257x182|251x104"), to be painted; sets win, win_size, win_x, win_y.
wait_other() { wait_seconds=$1 wait_for other_window_painted "${2:-[0-9]+x[0-9]+}"; }

# window_named TITLE: the first viewable window whose whole title matches TITLE (a regular
# expression).
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_named "$1")" ]; }
no_window() { [ -z "$(window_named "$1")" ]; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# wait_window TITLE: waits for the window to be up, painted, and to have the keyboard, as each of
# the program's dialogs takes it; sets $w.
wait_window() {
  wait_for has_window "$1" || fail "no window \"$1\""
  w=$(window_named "$1")
  wait_painted "$w" "\"$1\""
  wait_for focused "$w" || fail "\"$1\" did not get the display's focus"
}
# wait_gone TITLE: waits for the window to go.
wait_gone() { wait_for no_window "$1" || fail "\"$1\" stayed up"; }
# window_origin WINDOW: "X Y" of its upper-left corner on the screen.
window_origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'; }
# window_size WINDOW: its "WxH".
window_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# program_alive: fails at once, with what the program printed, if the program or the display
# has ended.
program_alive() {
  if ! kill -0 "$app_pid" 2>/dev/null; then
    wait "$app_pid"
    fail "the program ended (exit status $?) before its main window was painted"
  fi
  [ -z "${xvfb_pid:-}" ] || kill -0 "$xvfb_pid" 2>/dev/null || fail "the display ended before the main window was painted"
}
main_window_up() {
  program_alive
  main=$(window_named Nestorby)
  [ -n "$main" ]
}
main_window_painted() { program_alive && painted "$main"; }

# start_program [LOG]: starts the program and waits for its main window to be painted; sets
# $main. What the program prints goes to $artifacts/LOG.log (by default named after the script).
# Fails at once, with what the program printed, when the program or the display ends first.
start_program() {
  app_log=$artifacts/${1:-$(basename "$0" .sh)}.log
  "$program" >"$app_log" 2>&1 &
  app_pid=$!
  main=
  wait_for main_window_up || fail "the main window did not map"
  wait_for main_window_painted || fail "the main window was never painted (1 colour in its area)"
}

# file_menu KEY: opens the main window's File menu with F and chooses the item with that key.
file_menu() {
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
  xdotool key --window "$main" f
  wait_for some_other_window || fail "F popped up no menu"
  xdotool key "$1"
}

# create_pet FOLDER-TYPE-AHEAD NAME: New Pet through the chooser and the name dialog, as a user
# does it: F, N, into "characters" and the character's folder, Create, the name, Enter. Made from
# the start-up window, the window then fits itself around the new pet. Clicks follow
# QT_SCALE_FACTOR (a whole number) when the screen is scaled. With $chooser_shot set, a
# screenshot of the chooser in the character's folder goes there.
create_pet() {
  local letter=$1 name=$2 chooser cx cy s=${QT_SCALE_FACTOR:-1} before
  before=$(window_size "$main")
  # The pointer out of the way: a tool tip coming up would change the chooser's looks.
  xdotool mousemove 0 0
  file_menu n
  wait_window "New Pet"
  chooser=$w
  read -r cx cy < <(window_origin "$chooser")
  # The folder list's type-ahead joins letters that reach it within 0.4 s, so the character's
  # letter goes half a second after the list has shown that it took the "c". What follows is
  # taken in the order sent.
  shoot "$chooser" chooser
  xdotool key c Return
  wait_for looks_changed "$chooser" chooser || fail "the chooser's folder list took no key"
  sleep 0.5
  shoot "$chooser" chooser
  xdotool key "$letter" Return
  wait_for looks_changed "$chooser" chooser || fail "the chooser's folder list did not take $letter"
  [ -z "${chooser_shot:-}" ] || import -window root "$chooser_shot"
  # "Create  Current  Pet" lies at 2325,2775 twips, 2265 x 390.
  xdotool mousemove $((cx + 230 * s)) $((cy + 198 * s)) click 1
  wait_window "Name Your Pet"
  xdotool type --delay 20 "$name"
  xdotool key Return
  wait_gone "New Pet"
  [ "$before" = "$((451 * s))x$((272 * s))" ] || return 0
  fitted() { [ "$(window_size "$main")" != "$before" ]; }
  wait_for fitted || fail "the window did not fit itself around the new pet"
}

# ---- a desktop around the program: its own session bus, a window manager, a notification
# server. The runs that use them stop them in their own clean-up (stop_desktop). ----

# start_session_bus FOLDER: a private session bus; sets DBUS_SESSION_BUS_ADDRESS and bus_pid.
start_session_bus() {
  dbus-daemon --session --nofork --print-address=3 3>"$1/bus-address" 2>"$1/bus.log" &
  bus_pid=$!
  wait_for test -s "$1/bus-address" || fail "the private session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$1/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
}
# bus_name_owned NAME: whether a program holds that name on the session bus.
bus_name_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:"$1" | grep -q 'boolean true'
}
# start_window_manager FOLDER: Openbox on the display, with its log in FOLDER; sets wm_pid.
start_window_manager() {
  openbox --sm-disable >"$1/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for wmctrl -m || fail "the window manager did not start: $(tail -3 "$1/openbox.log")"
}
# start_notification_server FOLDER: dunst on the display and the bus, with its log in FOLDER;
# sets notifyd_pid.
start_notification_server() {
  dunst >"$1/dunst.log" 2>&1 &
  notifyd_pid=$!
  wait_for bus_name_owned org.freedesktop.Notifications ||
    fail "dunst did not take the notification service's name: $(tail -3 "$1/dunst.log")"
}
stop_desktop() {
  local pid
  for pid in ${notifyd_pid:-} ${wm_pid:-} ${bus_pid:-}; do kill "$pid" 2>/dev/null; done
  return 0
}

# load_pet FILE: File > Load Pet, the file typed into the open dialog, and the loading waited
# out.
load_pet() {
  file_menu l
  wait_window Open
  xdotool type --delay 10 "$1"
  xdotool key Return
  wait_for has_window Loading || fail "the file dialog started no loading"
  wait_gone Loading
}

# handled_input: returns once the program has handled every key sent to it so far: the File
# menu, popped up by a key sent after them, has come and gone again.
handled_input() {
  xdotool key --window "$main" f
  wait_for some_other_window || fail "F popped up no menu"
  xdotool key Escape
  wait_for no_other_window || fail "the menu stayed up"
}
