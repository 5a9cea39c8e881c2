# Shared helpers for the end-to-end scripts: a private Xvfb display and waiting for windows.
# Usage: source lib.sh; start_display; ... ; (stop_display runs on exit)

# The unit tests run offscreen; the real program here must use the X display.
export QT_QPA_PLATFORM=xcb

program=${1:?program path}
artifacts=${2:?artifacts folder}
mkdir -p "$artifacts"

start_display() {
  local n
  for n in $(seq 200 260); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb_pid=$!
      export DISPLAY=":$n"
      for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
      done
    fi
  done
  echo "could not start Xvfb" >&2
  exit 1
}

stop_display() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  return 0
}
trap stop_display EXIT

# wait_for COMMAND...: retries for up to 10 seconds until COMMAND succeeds.
wait_for() {
  for _ in $(seq 200); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

fail() {
  echo "FAIL: $*" >&2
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
