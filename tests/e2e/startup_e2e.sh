#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program: the main window maps at 451 x 272 pixels (fitted around the
# 171 x 235 start-up picture), asks to stay above other windows, sends its pictures to the X
# server along the connection from a buffer that takes a whole frame, shows its built-in art,
# and F and H pop up menus.
# Under QT_SCALE_FACTOR (a whole number) the window is that many times larger on the screen,
# and its screenshots are named after the scale; in another language than English (LANG), the
# layout is the same and the screenshots are named after the language (E2E_LANG, see lib.sh).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
start_display
scale=${QT_SCALE_FACTOR:-1}
shot=startup
[ "$scale" = 1 ] || shot="startup-x$scale"
case "${LANG:-C}" in C | C.* | POSIX | en_*) ;; *) shot="$shot-${LANG%%.*}" ;; esac

start=$(now_us)
start_program "$shot"
echo "window painted $((($(now_us) - start) / 1000)) ms after launch"
win=$main

size=$(window_size "$win")
expected="$((451 * scale))x$((272 * scale))"
[ "$size" = "$expected" ] || fail "main window is $size, expected $expected"
xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the window does not ask to stay above others"
# Frames go to the X server along the connection: a picture shared with the server would make
# every frame wait for the server to have read the last one. The window has been painted, so its
# picture has gone to the server one way or the other.
if grep -E 'memfd:xorg|SYSV' "/proc/$app_pid/maps" >/dev/null; then fail "the window's picture is shared with the X server"; fi
# A frame and the little request after it go out at once: the connection to the server sends
# from a buffer of twice the usual 208 KB (the program's other sockets keep the usual one).
send_buffer=$(ss -xmp 2>/dev/null | grep "pid=$app_pid," | grep -o 'tb[0-9]*' | tr -d tb | sort -n | tail -n 1)
[ "${send_buffer:-0}" -ge 425984 ] || fail "the connection to the X server sends from ${send_buffer:-no} bytes of buffer"
import -window root "$artifacts/$shot.png"

# The built-in art is drawn: the start-up picture, the care buttons and the menu buttons each
# show a picture, not the window's bare background. Above 100 % the art is drawn from its SVG
# source, which takes Qt's SVG image plug-in.
read -r wx wy < <(window_origin "$win")
art_shown() {  # art_shown NAME X Y WIDTH HEIGHT, in the window's pixels at 100 %, just inside the edges
  local colours
  colours=$(convert "$artifacts/$shot.png" -crop "$(($4 * scale))x$(($5 * scale))+$((wx + $2 * scale))+$((wy + $3 * scale))" \
    +repage -format '%k' info:)
  [ "${colours:-0}" -ge 8 ] || fail "the $1 shows no picture ($colours colours there)"
}
art_shown "start-up picture" 16 15 169 233
art_shown "Food button" 204 33 39 39
art_shown "Sleep button" 244 33 39 39
art_shown "Happy button" 284 33 39 39
art_shown "Health button" 324 33 39 39
art_shown "File button" 367 41 71 31
art_shown "Edit button" 367 74 71 31
art_shown "Help button" 367 107 71 31
# In normal use the program says nothing on its standard output or error.
[ -s "$artifacts/$shot.log" ] && fail "the program wrote: $(head -c 400 "$artifacts/$shot.log")"

before=$(mapped_windows | wc -l)
more_windows() { [ "$(mapped_windows | wc -l)" -gt "$before" ]; }
no_more_windows() { [ "$(mapped_windows | wc -l)" -le "$before" ]; }
popup_check() {
  local key=$1
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  xdotool key --window "$win" "$key"
  wait_for more_windows || fail "key $key popped up no menu"
  wait_for painted "$(mapped_windows | head -n 1 | cut -d' ' -f1)" || fail "the $key menu was never painted"
  import -window root "$artifacts/$shot-menu-$key.png"
  xdotool key Escape
  wait_for no_more_windows || fail "the $key menu did not close"
}
popup_check f
popup_check h
echo "PASS"
