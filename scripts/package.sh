#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Nestorby's Debian package with Debian's own compiler flags, checks it with lintian and
# prints where the .deb is. The package is made for the Debian release it is built on, and
# depends on what that release calls its packages.
#
#   scripts/package.sh            # for this machine's release, built in build-package/
#   scripts/package.sh RELEASE    # for another (bookworm, trixie), built from the files alone in
#                                 # a clean system of that release (scripts/chroot.sh); the .deb
#                                 # lands in build-RELEASE/package/
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

if [ $# -gt 0 ]; then
  release=$1
  log="$here/build-$release/package.log"
  mkdir -p "$here/build-$release"
  if ! "$here/scripts/chroot.sh" --clean "$release" scripts/package.sh >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
  fi
  # Everything but the last line (the .deb's path in there) is lintian's say.
  head -n -1 "$log"
  built="$here/build-$release/root$(tail -n 1 "$log")"
  out="$here/build-$release/package"
  rm -rf "$out"
  mkdir -p "$out"
  cp "$built" "$out/"
  echo "$out/$(basename "$built")"
  exit 0
fi

"$here/scripts/deps.sh"
build="$here/build-package"
. "$here/scripts/warnings.sh"

if ! configured "$build"; then
  # Debian's hardening: position-independent code, full RELRO, stack protector, fortified calls.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${werror_args[@]}" >/dev/null
fi
# Only what the package holds; the tests are built by scripts/test.sh.
cmake --build "$build" -- -j"$(nproc)" \
  nestorby nestorby-check characters desktop_icons desktop_entry package_documents
rm -f "$build"/package/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/package/nestorby_*.deb)

# lintian fails on errors; its warnings are shown for reading.
lintian --fail-on error --display-info "$deb" 2> >(grep -v 'running with root privileges' >&2)
echo "$deb"
