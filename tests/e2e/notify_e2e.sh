#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A neglected pet on a desktop with a notification server: a private session bus with Debian's
# notification-daemon, and dbus-monitor watching the calls. A saved pet with every meter at its
# floor is loaded through File > Load Pet and left alone for two life ticks: each tick sends one
# warning, which the server shows and which takes the place of the last one. What the warnings
# say is pinned by the unit tests.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
character="$(dirname "$program")/characters/Pepper"
[ -f "$character/pet.dat" ] || fail "no shipped character at $character"
daemon_bin=/usr/lib/notification-daemon/notification-daemon
[ -x "$daemon_bin" ] || fail "no notification server at $daemon_bin"

work=$(mktemp -d)
cleanup() {
  [ -n "${notifyd_pid:-}" ] && kill "$notifyd_pid" 2>/dev/null
  [ -n "${monitor_pid:-}" ] && kill "$monitor_pid" 2>/dev/null
  [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null
  cp "$work/monitor.txt" "$artifacts/notify-monitor.txt" 2>/dev/null
  cp "$work/notifyd.log" "$artifacts/notify-server.log" 2>/dev/null
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT

# ---- a session bus of our own ----
mkdir -p "$work/run" && chmod 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
mkdir -p "$HOME"
dbus-daemon --session --nofork --print-address=3 3>"$work/address" 2>"$work/bus.log" &
bus_pid=$!
wait_for test -s "$work/address" || fail "the private session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
export DBUS_SESSION_BUS_ADDRESS
dbus-monitor --address "$DBUS_SESSION_BUS_ADDRESS" \
  "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
  "type='method_return'" >"$work/monitor.txt" 2>&1 &
monitor_pid=$!

start_display
# The server's toolkit would start an accessibility bus of its own on ours.
NO_AT_BRIDGE=1 "$daemon_bin" >"$work/notifyd.log" 2>&1 &
notifyd_pid=$!
server_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications | grep -q 'boolean true'
}
wait_for server_up || fail "notification-daemon did not take the bus name: $(cat "$work/notifyd.log")"

# ---- a saved pet at the end of its tether: every meter at the floor ----
pet_file="$work/Pip.pet"
printf '%s\r\n' Pip 10 ' 100 ' ' 100 ' ' 100 ' ' 100 ' "$character/" ' 5 ' ' 1 ' ' 5 ' ' 1 ' Off >"$pet_file"

start_program
file_menu l
wait_window Open
xdotool type --delay 10 "$pet_file"
xdotool key Return
wait_for has_window Loading || fail "the file dialog started no loading"
wait_gone Loading
wait_for sh -c "xwininfo -id $main | grep -q IsViewable" || fail "main window lost"
echo "Pip loaded with every meter at 100"

# The program's Notify calls, one JSON object per line: serial, replaces_id, icon, summary,
# body, and the id the server answered with.
calls() {
  python3 - "$work/monitor.txt" <<'EOF'
import json, re, sys
calls, returns, current = [], {}, None
for line in open(sys.argv[1], errors="replace"):
    head = re.match(r"method (call|return) .*?serial=(\d+)(?: reply_serial=(\d+))?", line)
    if head:
        current = None
        if head.group(1) == "call" and "member=Notify" in line:
            current = {"serial": int(head.group(2)), "args": []}
            calls.append(current)
        elif head.group(1) == "return":
            current = {"reply_to": int(head.group(3)), "args": []}
            returns[current["reply_to"]] = current
        continue
    if current is not None and line.startswith("   ") and not line.startswith("    "):
        arg = re.match(r'\s+(string|uint32|int32) "?(.*?)"?$', line)
        current["args"].append(arg.group(2) if arg else None)
for c in calls:
    a = c["args"] + [None] * 5
    r = returns.get(c["serial"])
    print(json.dumps({"app": a[0], "replaces": a[1], "icon": a[2], "summary": a[3], "body": a[4],
                      "id": r["args"][0] if r and r["args"] else None}))
EOF
}
# calls_answered N: whether N calls have had their answer; the monitor's output is parsed only
# once it holds as many calls.
calls_answered() {
  [ "$(grep -c 'member=Notify' "$work/monitor.txt")" -ge "$1" ] &&
    [ "$(calls | grep -c '"id": "[0-9]')" -ge "$1" ]
}

# The server's popup, as the user sees it, painted.
popup_shown() {
  local id
  id=$(xdotool search --onlyvisible --class '^notification-daemon$' | head -n 1)
  [ -n "$id" ] && painted "$id"
}
# The first life tick comes a minute after the loading, the second a minute later: the monitor
# is read twice a second meanwhile, so as not to load the machine.
wait_seconds=100 wait_every=0.5 wait_for calls_answered 1 || fail "no notification within 100 s of the loading"
wait_for popup_shown || fail "the notification server showed no popup"
import -window root "$artifacts/notify-warning.png"
wait_seconds=100 wait_every=0.5 wait_for calls_answered 2 || fail "no second notification within 100 s of the first"
wait_for popup_shown || fail "the notification server showed no popup for the second warning"
import -window root "$artifacts/notify-second.png"
calls >"$work/calls.json"
cat "$work/calls.json"

python3 - "$work/calls.json" <<'EOF' || fail "the notifications were not as expected"
import json, sys
calls = [json.loads(l) for l in open(sys.argv[1])]
first, second = calls[0], calls[1]
ok = True
def expect(cond, what):
    global ok
    if not cond:
        print("FAIL:", what, file=sys.stderr)
        ok = False
for c in (first, second):
    expect(c["app"] == "Nestorby", "app name %r" % c["app"])
    expect(c["icon"] == "io.github.nestorby.Nestorby", "icon %r" % c["icon"])
    expect(c["summary"] == "Pip is being neglected", "summary %r" % c["summary"])
expect(first["replaces"] == "0", "the first replaced %r" % first["replaces"])
expect(second["replaces"] == first["id"] and first["id"] != "0",
       "the second replaced %r, the first had id %r" % (second["replaces"], first["id"]))
sys.exit(0 if ok else 1)
EOF
grep -iE 'dbus|notif' "$artifacts/notify_e2e.log" && fail "the program spoke of the bus or the notifications"
echo PASS
