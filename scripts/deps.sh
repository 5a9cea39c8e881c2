#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Nestorby need.
# Only what is missing is installed, so a second run costs a fraction of a second.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
  libpulse-dev libsndfile1-dev libxcb1-dev pulseaudio pulseaudio-utils oneko
  qt6-svg-dev libqt6svg6
  libzstd-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils imagemagick fonts-liberation sox python3
  dpkg-dev lintian desktop-file-utils appstream qt6-wayland weston xwayland
  dbus-daemon dbus-bin notification-daemon
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
