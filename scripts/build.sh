#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, then configures and builds everything into build/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
build="$here/build"
. "$here/scripts/warnings.sh"
if ! configured "$build"; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${werror_args[@]}" >/dev/null
fi
cmake --build "$build" -- -j"$(nproc)"
