#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program and its unit tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs the unit tests there; the first report fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
build="$here/build-asan"
# Tools that run during the build (artwork, characters) are built the same way; their own
# leaks at exit are no finding.
export ASAN_OPTIONS=detect_leaks=0
if [ ! -f "$build/build.ninja" ]; then
  flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi
cmake --build "$build" -- -j"${JOBS:-$(nproc)}"
cd "$build"
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The end-to-end runs and the benchmarks measure the real program, not these builds.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -E '^e2e\.' "$@"
