# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the scripts that configure a build folder. NESTORBY_WERROR=ON in the environment
# (CI sets it) makes compiler warnings errors, NESTORBY_WERROR=OFF not; unset, a folder keeps what
# it was configured with (off at first: a newer compiler than CI's may warn of more).

# werror_args: cmake's argument for what the environment asks.
werror_args=(${NESTORBY_WERROR:+"-DNESTORBY_WERROR=$NESTORBY_WERROR"})

# configured BUILD: whether BUILD is configured already, the way the environment asks.
configured() {
  [ -f "$1/build.ninja" ] || return 1
  [ -n "${NESTORBY_WERROR:-}" ] || return 0
  grep -qx "NESTORBY_WERROR:BOOL=$NESTORBY_WERROR" "$1/CMakeCache.txt"
}
