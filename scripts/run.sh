#!/usr/bin/env bash
# Sets up, builds and starts Nestorby. On a machine without a display it starts the program
# under a virtual display instead, saves a screenshot and says where.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# Quiet unless something goes wrong: the build's output is shown only when it fails.
log=$(mktemp)
if ! "$here/scripts/build.sh" >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
program="$here/build/bin/nestorby"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$program"
fi

shot="$here/build/nestorby-screenshot.png"
# No desktop session here, so no runtime folder either: the program gets a private one.
runtime=$(mktemp -d)
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
display=:$(( 90 + RANDOM % 9 ))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
# The program goes before its display does, or it would complain of a lost X server.
stop() {
  if [ -n "${pid:-}" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  kill "$xvfb" 2>/dev/null
  rm -rf "$runtime"
}
trap 'stop || true' EXIT
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display "$program" &
pid=$!
for _ in $(seq 100); do
  DISPLAY=$display xdotool search --name '^Nestorby$' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 0.5
DISPLAY=$display import -window root "$shot"
echo "No display here: Nestorby ran on a virtual display ($display)."
echo "Screenshot saved to $shot"
