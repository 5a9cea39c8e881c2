#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command from a copy of this repository inside a Debian system of another release, the
# way Debian's own builders work: a clean system made with debootstrap in build-RELEASE/, then
# only the project's own scripts inside.
#
#   scripts/chroot.sh [--fresh] [--clean] RELEASE [COMMAND [ARG...]]
#   scripts/chroot.sh trixie scripts/test.sh     # the README's test command on Debian 13
#   scripts/chroot.sh bookworm                   # a shell there
#
# The system is made once and kept (build-RELEASE/root); --fresh makes it anew. The repository's
# files (as git sees them, with changes not yet committed) are copied to /root/nestorby there;
# what an earlier run built there is kept, unless --clean starts from the files alone. The command
# runs as root with the bare environment of a new login: no locale, no display (CI and
# NESTORBY_WERROR are passed on).
# The system comes from the Debian mirror this machine's apt uses, through its proxy, and gets
# this machine's own apt settings (those no package ships), as Debian's builders carry them in.
# Any current release can be made: one newer than this machine's debootstrap is made the way
# sid is.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd -P)

fresh= clean=
while [ $# -gt 0 ]; do
  case $1 in
    --fresh) fresh=1 ;;
    --clean) clean=1 ;;
    *) break ;;
  esac
  shift
done
release=${1:-}
if [[ ! "$release" =~ ^[a-z]+$ ]]; then
  echo "usage: scripts/chroot.sh [--fresh] [--clean] RELEASE [COMMAND [ARG...]]   (RELEASE: bookworm, trixie, ...)" >&2
  exit 2
fi
shift
[ $# -gt 0 ] || set -- bash -l

if [ "$(id -u)" -ne 0 ]; then
  exec sudo env ${CI:+CI="$CI"} ${NESTORBY_WERROR:+NESTORBY_WERROR="$NESTORBY_WERROR"} \
    "$0" ${fresh:+--fresh} ${clean:+--clean} "$release" "$@"
fi
"$here/scripts/deps.sh"

base="$here/build-$release"
root="$base/root"
ready="$base/ready"

# The first Debian archive (and its security archive) among this machine's apt sources.
mirror_of() {
  apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' "Label: $1" 2>/dev/null | head -n 1
}
mirror=$(mirror_of Debian)
security=$(mirror_of Debian-Security)
mirror=${mirror:-http://deb.debian.org/debian/}
security=${security:-http://deb.debian.org/debian-security/}

# debootstrap and wget go through the proxy apt is set to use; apt inside gets the one this
# machine's environment names when apt here has none of its own.
apt_proxy=
eval "$(apt-config shell apt_proxy Acquire::http::Proxy)"
export http_proxy=${apt_proxy:-${http_proxy:-}}
[ -n "$http_proxy" ] || unset http_proxy

# The host's settings, each run (they may change, say a mirror's validity): the files of
# /etc/apt/apt.conf.d that no package here owns, as a package there brings its own defaults.
copy_apt_settings() {
  local f name copied=$base/apt-settings
  if [ -f "$copied" ]; then
    while IFS= read -r name; do rm -f "$root/etc/apt/apt.conf.d/$name"; done <"$copied"
  fi
  : >"$copied"
  for f in /etc/apt/apt.conf.d/*; do
    [ -f "$f" ] && ! dpkg -S "$f" >/dev/null 2>&1 || continue
    name=$(basename "$f")
    cp "$f" "$root/etc/apt/apt.conf.d/$name"
    echo "$name" >>"$copied"
  done
  if [ -z "$apt_proxy" ] && [ -n "${http_proxy:-}" ]; then
    printf 'Acquire::http::Proxy "%s";\n' "$http_proxy" >"$root/etc/apt/apt.conf.d/99host-proxy"
    echo 99host-proxy >>"$copied"
  fi
}

# offers URL SUITE: whether the archive at URL has that suite. Testing has a -security and an
# -updates suite, sid neither, and apt-get update fails on a suite that is not there.
offers() {
  wget -q --spider "${1%/}/dists/$2/InRelease" || wget -q --spider "${1%/}/dists/$2/Release"
}

mounted=()
# Whatever still runs inside (a display server, a sound server a test left) goes first, or the
# file systems it holds could not be let go of.
leave() {
  local link pid i
  for link in /proc/[0-9]*/root; do
    pid=${link#/proc/}
    pid=${pid%/root}
    [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && kill -KILL "$pid" 2>/dev/null
  done
  wait 2>/dev/null
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
  done
  mounted=()
}
trap leave EXIT
trap 'exit 130' INT TERM

# mount_in WHERE MOUNT-ARGUMENTS...: mounts inside the system and notes it for leave().
mount_in() {
  local where=$root$1
  shift
  mkdir -p "$where"
  mount "$@" "$where"
  mounted+=("$where")
  # What is mounted beneath a bound folder stays in here, not on the machine's own /dev.
  [ "$1" != --bind ] || mount --make-private "$where"
}

if [ -n "$fresh" ] || [ ! -f "$ready" ]; then
  rm -f "$ready"
  if [ -d "$root" ]; then
    # Nothing may still be mounted in a system that is thrown away.
    if grep -q " $root/" /proc/mounts; then
      echo "file systems are still mounted under $root" >&2
      exit 1
    fi
    rm -rf --one-file-system "$root"
  fi
  mkdir -p "$base"
  echo "Making a Debian $release system in $root from $mirror"
  start=$SECONDS
  # Newer debootstraps make testing with sid's script; this one may not know its name yet.
  script=/usr/share/debootstrap/scripts/$release
  [ -e "$script" ] || script=/usr/share/debootstrap/scripts/sid
  debootstrap --variant=minbase "$release" "$root" "$mirror" "$script" >"$base/debootstrap.log" 2>&1 ||
    { tail -n 30 "$base/debootstrap.log" >&2; exit 1; }
  {
    echo "deb $mirror $release main"
    if offers "$mirror" "$release-updates"; then echo "deb $mirror $release-updates main"; fi
    if offers "$security" "$release-security"; then echo "deb $security $release-security main"; fi
  } >"$root/etc/apt/sources.list"
  # As in any build chroot, installing a package starts no service.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod +x "$root/usr/sbin/policy-rc.d"
  echo "Debian $release made in $((SECONDS - start)) s"
  touch "$ready"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
copy_apt_settings

# The repository's files, as a new clone plus the changes not yet committed.
tree="$root/root/nestorby"
mkdir -p "$tree"
if [ -n "$clean" ]; then
  find "$tree" -mindepth 1 -maxdepth 1 -exec rm -rf --one-file-system {} +
else
  find "$tree" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf --one-file-system {} +
fi
(cd "$here" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -xf - -C "$tree"

mount_in /proc -t proc proc
mount_in /sys -t sysfs sys
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /dev/shm -t tmpfs tmpfs
mount_in /tmp -t tmpfs tmpfs

# In the background, so that a signal reaches the trap above at once rather than once the command
# is done.
env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM="${TERM:-dumb}" ${CI:+CI="$CI"} \
  ${NESTORBY_WERROR:+NESTORBY_WERROR="$NESTORBY_WERROR"} \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  chroot "$root" /bin/bash -c 'cd /root/nestorby && exec "$@"' bash "$@" <&0 &
status=0
wait $! || status=$?
exit "$status"
