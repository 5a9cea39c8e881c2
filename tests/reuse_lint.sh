#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the source tree says who holds its copyright and under which licence, the REUSE
# way (a header, or .reuse/dep5 for files that cannot carry one), and every licence named has its
# text in LICENSES/. `reuse lint` checks it.
#   reuse_lint.sh SOURCE-DIR
set -euo pipefail
source_dir=$1
command -v reuse >/dev/null || { echo "reuse is not installed (scripts/deps.sh installs it)"; exit 1; }
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # A clone: reuse reads what git ignores (the build folders).
  cd "$source_dir" && exec reuse lint
fi
# A copy without git (another release's system): the same files, without the build folders.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tar -C "$source_dir" --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$copy" -xf -
cd "$copy" && reuse lint
