#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes one of the program's readers with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, built into build-fuzz/, for the given number of seconds.
#
#   scripts/fuzz.sh TARGET SECONDS
#   targets: field_reader character_record saved_pet picture
#
# The run starts from the target's seeds (tests/fuzz/corpus/TARGET) and keeps what it finds
# in build-fuzz/corpus/TARGET. An input that makes a report is saved in build-fuzz/findings/TARGET;
# once fixed, copy it into tests/fuzz/regressions/TARGET, which the normal tests replay.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-}
seconds=${2:-}
targets="field_reader character_record saved_pet picture"
if [[ -z "$target" || ! "$seconds" =~ ^[0-9]+$ || " $targets " != *" $target "* ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS   (targets: $targets)" >&2
  exit 2
fi

"$here/scripts/deps.sh"
build="$here/build-fuzz"
. "$here/scripts/sanitizers.sh"
sanitized_build "$build" -fsanitize=fuzzer-no-link -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DNESTORBY_FUZZ=ON
cmake --build "$build" --target "fuzz_$target" -- -j"${JOBS:-$(nproc)}"

corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
cd "$build"
export QT_QPA_PLATFORM=offscreen
sanitized_run
exec "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 \
  -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$here/tests/fuzz/corpus/$target"
