#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, running and testing Nestorby need, on Debian 12 or
# 13. Only what is missing is installed, so a second run costs a fraction of a second.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
  libpulse-dev libsndfile1-dev libxcb1-dev libxcb-damage0-dev pulseaudio pulseaudio-utils oneko
  qt6-svg-dev libqt6svg6
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libzstd-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format
  xvfb xauth xdotool x11-utils x11-xkb-utils imagemagick fonts-liberation sox python3 iproute2
  dpkg-dev lintian desktop-file-utils appstream qt6-wayland weston xwayland
  dbus-daemon dbus-bin dbus-x11 notification-daemon dunst openbox wmctrl
  at-spi2-core python3-pyatspi
  xfwm4
  debootstrap reuse
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
updated=
update() {
  [ -z "$updated" ] || return 0
  "${sudo_cmd[@]}" apt-get update -qq
  updated=1
}
# A system that has never read the archive's lists (a new container, a debootstrap) reads them
# first: the names below depend on what the archive offers.
compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null || update

# The names that depend on the release: the sanitizer and fuzzer runtime of the clang that is
# installed (or that the clang package brings), and, where they have a package of their own
# (Debian 13), Qt's SVG image and icon plug-ins, without which the built-in art draws nothing.
release_packages() {
  local major
  if command -v clang >/dev/null; then
    major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
  else
    major=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9]*\)$/\1/p' | head -n 1)
  fi
  [ -z "$major" ] || echo "libclang-rt-$major-dev"
  if ! compgen -G '/usr/lib/*/qt6/plugins/imageformats/libqsvg.so' >/dev/null &&
    apt-cache show --no-all-versions qt6-svg-plugins >/dev/null 2>&1; then
    echo qt6-svg-plugins
  fi
}

missing() {
  local wanted=("${packages[@]}" $(release_packages))
  local installed=" $(dpkg-query -W -f='${Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
    sed -n 's/^install ok installed //p' | tr '\n' ' ')"
  for p in "${wanted[@]}"; do
    [[ "$installed" == *" $p "* ]] || echo "$p"
  done
}

missing=($(missing))
if [ ${#missing[@]} -gt 0 ]; then
  update
  # Read again: the archive's lists may have been out of date.
  missing=($(missing))
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi
