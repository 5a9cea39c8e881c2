#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every C++ file of the tree is laid out as .clang-format says, and names each one
# that is not, with what clang-format would change in it. scripts/test.sh runs it (ctest's
# Format.ClangFormat).
#   scripts/format-check.sh [SOURCE-DIR]
# Lays out the whole tree (every tracked .cpp and .h file), from the top of a clone:
#   git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
#
# Debian 12's clang-format (14) and Debian 13's (19) lay the tree out byte for byte alike under
# .clang-format, and so does testing's (21). A few things they lay out differently, with no setting
# that 14 knows to bring them together; write them in the form that follows, which all of them
# leave alone:
#   - an empty-braced object of a type named with `struct`: `struct stat st = {};`, not
#     `struct stat st{};` (which 14 takes for the structure's definition)
#   - a pointer to a data member through a name: `MemberOf<F, Image> image` (games/Games.h) or
#     `using ValuePart = double AccessibleValue::*;`, not `Image F::*image`
#   - a lambda argument whose body holds a braced list, `[](C& c) { press(c, {5, 5}); }`: 14
#     always breaks it over lines, later ones keep it on one when it fits. Spell the list out
#     (`QPoint(5, 5)`) or give the body a second line.
#   - an attribute on the line of what it qualifies (`[[nodiscard]] int f();`)
#   - a constrained template parameter (`template <Small T>`) rather than a `requires` clause
set -euo pipefail
source_dir=$(cd "${1:-$(dirname "$0")/..}" && pwd -P)
command -v clang-format >/dev/null || { echo "clang-format is not installed (scripts/deps.sh installs it)"; exit 1; }
cd "$source_dir"
[ -f .clang-format ] || { echo "no .clang-format in $source_dir"; exit 1; }

# A clone checks what git tracks plus new files it does not ignore; a copy without git (another
# release's system, a source package) every C++ file but the build folders'.
if command -v git >/dev/null && [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$source_dir" ]; then
  files() { git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h'; }
else
  files() {
    find . \( -path ./build -o -path './build-*' -o -path ./.git \) -prune -o \
      -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0'
  }
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Each file is formatted apart, as the editor of whoever changes it would; a file clang-format
# cannot read counts as one not laid out.
files | sort -z | xargs -0 -r -n 16 -P "$(nproc)" bash -c '
  for f; do
    [ -f "$f" ] || continue  # deleted, not yet committed
    echo "$f" >>"$0/checked.$$"
    t=$(mktemp -p "$0" formatted.XXXXXX)
    if ! clang-format "$f" >"$t" 2>"$t.error"; then
      { echo "$f: clang-format failed:"; cat "$t.error"; } >"$t.diff"
      printf "%s\t%s\n" "$f" "$t.diff" >>"$0/failed.$$"
    elif ! cmp -s "$f" "$t"; then
      diff -u --label "$f" --label "$f, laid out" "$f" "$t" >"$t.diff" || true
      printf "%s\t%s\n" "$f" "$t.diff" >>"$0/failed.$$"
    fi
    rm -f "$t" "$t.error"
  done' "$out"

checked=$(cat "$out"/checked.* 2>/dev/null | wc -l)
if [ "$checked" -eq 0 ]; then
  echo "no C++ files found in $source_dir"
  exit 1
fi
version=$(clang-format --version | sed -n 's/.*version \([0-9][0-9.]*\).*/\1/p')
failed=$(cat "$out"/failed.* 2>/dev/null | sort || true)
if [ -z "$failed" ]; then
  echo "$checked C++ files laid out as .clang-format says (clang-format $version)"
  exit 0
fi
# What would change, for the first few files (the list below names them all).
while IFS=$'\t' read -r f d; do
  head -n 40 "$d"
  [ "$(wc -l <"$d")" -le 40 ] || echo "... (more in $f)"
done < <(head -n 10 <<<"$failed")
echo
echo "$(wc -l <<<"$failed") of $checked C++ files not laid out as .clang-format says (clang-format $version):"
cut -f 1 <<<"$failed" | sed 's/^/  /'
echo "clang-format -i FILE... lays them out."
exit 1
