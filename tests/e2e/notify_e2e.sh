#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A neglected pet on a desktop with a notification server: a private session bus with Debian's
# dunst, Openbox as the window manager, and dbus-monitor watching the calls. A saved pet with
# every meter at its floor is loaded through File > Load Pet and left alone for two life ticks:
# each tick sends one warning, a new notification (it replaces none; the one before is closed
# unless the server has closed it already) whose body starts with the minutes left, and the
# server pops it up. What the warnings say and their urgency are pinned by the unit tests.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
character="$(dirname "$program")/characters/Pepper"
[ -f "$character/pet.dat" ] || fail "no shipped character at $character"

work=$(mktemp -d)
cleanup() {
  [ -n "${monitor_pid:-}" ] && kill "$monitor_pid" 2>/dev/null
  cp "$work/monitor.txt" "$artifacts/notify-monitor.txt" 2>/dev/null
  cp "$work/dunst.log" "$artifacts/notify-server.log" 2>/dev/null
  stop_desktop
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT

# ---- a desktop of our own ----
mkdir -p "$work/run" && chmod 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
mkdir -p "$HOME"
start_session_bus "$work"
dbus-monitor --address "$DBUS_SESSION_BUS_ADDRESS" \
  "type='method_call',interface='org.freedesktop.Notifications'" \
  "type='signal',interface='org.freedesktop.Notifications'" \
  "type='method_return'" >"$work/monitor.txt" 2>&1 &
monitor_pid=$!
start_display
start_window_manager "$work"
start_notification_server "$work"

# ---- a saved pet at the end of its tether: every meter at the floor ----
pet_file="$work/Pip.pet"
printf '%s\r\n' Pip 10 ' 100 ' ' 100 ' ' 100 ' ' 100 ' "$character/" ' 5 ' ' 1 ' ' 5 ' ' 1 ' Off >"$pet_file"

start_program
load_pet "$pet_file"
wait_for sh -c "xwininfo -id $main | grep -q IsViewable" || fail "main window lost"
echo "Pip loaded with every meter at 100"

# What the bus carried, one JSON object per line, in order: the program's Notify calls (serial,
# replaces_id, icon, summary, body, urgency, and the id the server answered with), its
# CloseNotification calls and the server's NotificationClosed signals (the id).
calls() {
  python3 - "$work/monitor.txt" <<'PY'
import json, re, sys
events, returns, current = [], {}, None
for line in open(sys.argv[1], errors="replace"):
    head = re.match(r"(method call|method return|signal) .*?serial=(\d+)(?: reply_serial=(\d+))?", line)
    if head:
        current = None
        kind, serial = head.group(1), int(head.group(2))
        member = re.search(r"member=(\w+)", line)
        member = member.group(1) if member else None
        if kind == "method call" and member in ("Notify", "CloseNotification"):
            current = {"what": member, "serial": serial, "args": [], "text": ""}
            events.append(current)
        elif kind == "signal" and member == "NotificationClosed":
            current = {"what": member, "args": [], "text": ""}
            events.append(current)
        elif kind == "method return":
            current = {"args": [], "text": ""}
            returns[int(head.group(3))] = current
        continue
    if current is None:
        continue
    current["text"] += line
    if line.startswith("   ") and not line.startswith("    "):
        arg = re.match(r'\s+(string|uint32|int32) "?(.*?)"?$', line)
        current["args"].append(arg.group(2) if arg else None)
for e in events:
    a = e["args"] + [None] * 5
    if e["what"] == "Notify":
        r = returns.get(e["serial"])
        urgency = re.search(r'"urgency"\s*variant\s+byte (\d+)', e["text"])
        print(json.dumps({"what": "Notify", "app": a[0], "replaces": a[1], "icon": a[2], "summary": a[3],
                          "body": a[4], "urgency": urgency.group(1) if urgency else None,
                          "id": r["args"][0] if r and r["args"] else None}))
    else:
        print(json.dumps({"what": e["what"], "id": a[0]}))
PY
}
# calls_answered N: whether N Notify calls have had their answer; the monitor's output is
# parsed only once it holds as many calls.
calls_answered() {
  [ "$(grep -c 'member=Notify' "$work/monitor.txt")" -ge "$1" ] &&
    [ "$(calls | grep '"Notify"' | grep -c '"id": "[0-9]')" -ge "$1" ]
}

# The server's popup, as the user sees it, painted.
popup_shown() {
  local id
  id=$(xdotool search --onlyvisible --class '^Dunst$' | head -n 1)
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

python3 - "$work/calls.json" <<'PY' || fail "the notifications were not as expected"
import json, re, sys
events = [json.loads(l) for l in open(sys.argv[1])]
notifies = [e for e in events if e["what"] == "Notify"]
ok = True
def expect(cond, what):
    global ok
    if not cond:
        print("FAIL:", what, file=sys.stderr)
        ok = False
expect(len(notifies) == 2, "%d Notify calls over two life ticks" % len(notifies))
for n, left in zip(notifies, ("4", "3")):
    expect(n["app"] == "Nestorby", "app name %r" % n["app"])
    expect(n["icon"] == "io.github.nestorby.Nestorby", "icon %r" % n["icon"])
    expect(n["summary"] == "Pip is being neglected", "summary %r" % n["summary"])
    expect(n["replaces"] == "0", "a warning replaced %r instead of being new" % n["replaces"])
    expect(re.match(r"%s more\b" % left, n["body"] or ""), "the body does not start with %s: %r" % (left, n["body"]))
    expect(n["urgency"] == "1", "urgency %r, not normal" % n["urgency"])
# Before the second came, the first had gone: closed by the program, or by the server itself.
first, second = notifies[0], notifies[1] if len(notifies) > 1 else None
if second:
    between = events[events.index(first) + 1:events.index(second)]
    expect(any(e["what"] in ("CloseNotification", "NotificationClosed") and e["id"] == first["id"] for e in between),
           "the first (id %r) was neither closed nor gone before the second came" % first["id"])
sys.exit(0 if ok else 1)
PY
grep -iE 'dbus|notif' "$artifacts/notify_e2e.log" && fail "the program spoke of the bus or the notifications"
echo PASS
