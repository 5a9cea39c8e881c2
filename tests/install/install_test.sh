#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs Nestorby's Debian package as a user would and uses it: starts it with the menu
# entry's command under a virtual display, creates a pet of each shipped character from the
# chooser (which must open in the installed program folder), saves the pet, opens the help,
# then removes the package and checks that nothing of it is left.
# It installs system-wide, so it is not part of scripts/test.sh: CI runs it on a throwaway
# machine; by hand, run it as root or with sudo on a machine you can spare.
set -uo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
artifacts="$repo/build-package/install-test"
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
app_id=io.github.nestorby.Nestorby

echo "Building the package"
"$repo/scripts/package.sh" >"$artifacts/package.log" 2>&1 || { cat "$artifacts/package.log"; exit 1; }
deb=$(tail -n 1 "$artifacts/package.log")
[ -f "$deb" ] || { echo "FAIL: no package built"; exit 1; }

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get purge -y -qq nestorby >/dev/null 2>&1
echo "Installing $deb"
"${sudo_cmd[@]}" apt-get install -y -qq "$deb" >"$artifacts/apt-install.log" 2>&1 ||
  { cat "$artifacts/apt-install.log"; echo "FAIL: apt could not install the package"; exit 1; }
dpkg-query -L nestorby | sort >"$artifacts/files.txt"

# The end-to-end helpers, driving the command the menu entry runs.
desktop=/usr/share/applications/$app_id.desktop
[ -f "$desktop" ] || { echo "FAIL: no menu entry $desktop"; exit 1; }
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
set -- "$exec_line" "$artifacts"
source "$repo/tests/e2e/lib.sh"
# A user's session: no platform forced, a home and runtime folder of its own, and a desktop
# viewer that only notes what it was asked to open.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_DATA_HOME XDG_CONFIG_HOME
export HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d)
chmod 0700 "$XDG_RUNTIME_DIR"
mkdir "$HOME/bin"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$HOME/opened.txt" >"$HOME/bin/xdg-open"
chmod +x "$HOME/bin/xdg-open"
export PATH="$HOME/bin:$PATH"
cd "$HOME"

[ "$(command -v "$exec_line")" = /usr/bin/nestorby ] || fail "the menu entry's command is not nestorby in /usr/bin"
desktop-file-validate "$desktop" || fail "the installed menu entry is not valid"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  fail "the installed metadata is not valid"
for size in 16 22 24 32 48 64 128 256 512; do
  icon=/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  identify -format '%wx%h' "$icon" 2>/dev/null | grep -qx "${size}x${size}" || fail "icon $icon"
done

start_display
start_program
xprop -id "$main" WM_CLASS | grep -q '"Nestorby"' || fail "the window's class does not match StartupWMClass"
import -window root "$artifacts/installed-start.png"

# The chooser opens in /usr/share/nestorby: "c" reaches its characters folder and both
# shipped characters make pets there.
chooser_shot=$artifacts/installed-chooser-m.png create_pet m Moss
chooser_shot=$artifacts/installed-chooser-p.png create_pet p Ember
import -window root "$artifacts/installed-pet.png"

# Save Pet opens in the user's own pets folder, made for the occasion.
file_menu s
pets="$HOME/.local/share/nestorby/pets"
wait_for test -d "$pets" || fail "Save Pet made no pets folder in $pets"
wait_window "Save As"
import -window root "$artifacts/installed-save.png"
xdotool type --delay 20 ember
xdotool key Return
wait_for test -s "$pets/ember.pet" || fail "the pet was not saved in $pets"

# Help, Contents: the desktop is asked to open the installed help document.
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
xdotool key --window "$main" h
wait_for some_other_window || fail "H popped up no menu"
xdotool key c
wait_for test -s "$HOME/opened.txt" || fail "Contents opened nothing"
grep -q '/usr/share/nestorby/help.html' "$HOME/opened.txt" || fail "Contents opened $(cat "$HOME/opened.txt")"
for help in "$repo"/dialogs/help*.html; do
  [ -f "/usr/share/nestorby/${help##*/}" ] || fail "no help document ${help##*/} installed"
done
# In normal use the program says nothing on its standard output or error.
[ -s "$artifacts/install_test.log" ] && fail "the program wrote: $(head -c 400 "$artifacts/install_test.log")"
stop_display
app_pid= xvfb_pid=

echo "Removing the package"
"${sudo_cmd[@]}" apt-get purge -y -qq nestorby >"$artifacts/apt-purge.log" 2>&1 || fail "apt could not remove the package"
dpkg-query -W nestorby >/dev/null 2>&1 && fail "the package is still known to dpkg"
left=$(while read -r f; do [ -e "$f" ] && [ ! -d "$f" ] && echo "$f"; done <"$artifacts/files.txt")
[ -z "$left" ] || fail "files left behind: $left"
for d in /usr/share/nestorby /usr/share/doc/nestorby; do
  [ -e "$d" ] && fail "$d left behind"
done
echo PASS
