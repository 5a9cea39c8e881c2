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
. "$here/scripts/sanitizers.sh"
sanitized_build "$build" -O1 -DCMAKE_BUILD_TYPE=None -DNESTORBY_BENCHMARKS=OFF
cmake --build "$build" -- -j"${JOBS:-$(nproc)}"
cd "$build"
sanitized_run
# The end-to-end runs and the benchmarks measure the real program, not these builds.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -E '^e2e\.' "$@"
