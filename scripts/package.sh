#!/usr/bin/env bash
# Builds Nestorby's Debian package with Debian's own compiler flags, checks it with lintian and
# prints where the .deb is. The build goes to build-package/, apart from the everyday build/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
build="$here/build-package"

if [ ! -f "$build/build.ninja" ]; then
  # Debian's hardening: position-independent code, full RELRO, stack protector, fortified calls.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
fi
# Only what the package holds; the tests are built by scripts/test.sh.
cmake --build "$build" -- -j"$(nproc)" \
  nestorby nestorby-check characters desktop_icons package_documents
rm -f "$build"/package/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/package/nestorby_*.deb)

# lintian fails on errors; its warnings are shown for reading.
lintian --fail-on error --display-info "$deb" 2> >(grep -v 'running with root privileges' >&2)
echo "$deb"
