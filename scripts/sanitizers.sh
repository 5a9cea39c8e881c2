# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by fuzz.sh and sanitize.sh: a build folder with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the options its programs run with.

# sanitized_build BUILD EXTRA_FLAGS [CMAKE_ARGS...]: configures BUILD from this source tree
# once, with both sanitizers and EXTRA_FLAGS on every compile.
sanitized_build() {
  local build=$1 extra=$2 source
  source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  shift 2
  # Tools that run during the build (artwork, characters) are built the same way; their own
  # leaks at exit are no finding.
  export ASAN_OPTIONS=detect_leaks=0
  . "$source/scripts/warnings.sh"
  configured "$build" && return 0
  cmake -S "$source" -B "$build" -G Ninja \
    -DCMAKE_CXX_FLAGS="$extra -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" "${werror_args[@]}" "$@" >/dev/null
}

# The first report ends the program.
sanitized_run() {
  export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=0
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
}
