#!/usr/bin/env bash
# Formats every tracked .h and .cpp under src/, tests/, bench/ and fuzz/ with the
# project's .clang-format.
#
#   scripts/format.sh           rewrite the files in place
#   scripts/format.sh --check   list the files that are not formatted, change nothing;
#                               exit 1 when there are any
#
# $CLANG_FORMAT picks the program (default clang-format, which scripts/setup.sh
# installs). Versions differ in small ways, so the check and the formatting
# should use the same one. Exit code 77 means clang-format is missing, which
# ctest reads as a skipped test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  -h | --help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
  *) echo "format.sh: unknown argument '$1' (use --check or nothing)" >&2; exit 2 ;;
esac

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "format.sh: $clang_format is not installed (scripts/setup.sh installs it)" >&2
  exit 77
fi
if [ ! -f .clang-format ]; then
  echo "format.sh: no .clang-format in $root" >&2
  exit 2
fi

# Tracked files only: build folders, generated code and files not yet added
# are nobody's to reformat.
files=$(mktemp)
trap 'rm -f "$files"' EXIT
if ! git ls-files -z -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp' >"$files" 2>/dev/null; then
  echo "format.sh: $root is not a git checkout; the files to format are the tracked ones" >&2
  exit 2
fi
if [ ! -s "$files" ]; then
  echo "format.sh: no tracked sources found" >&2
  exit 2
fi
jobs=$(nproc 2>/dev/null || echo 2)
export clang_format

if [ "$check" = 0 ]; then
  xargs -0 -P "$jobs" -n 16 "$clang_format" -i --style=file <"$files"
  exit 0
fi

# Each file against what clang-format would make of it; the unformatted are
# printed one per line, sorted, so the list reads the same on every run.
unformatted=$(xargs -0 -P "$jobs" -n 16 sh -c '
  tmp=$(mktemp) || exit 255
  trap "rm -f \"$tmp\"" EXIT
  for f do
    "$clang_format" --style=file "$f" >"$tmp" || { echo "format.sh: $clang_format failed on $f" >&2; exit 255; }
    cmp -s "$tmp" "$f" || printf "%s\n" "$f"
  done' sh <"$files" | sort) || { echo "format.sh: the check could not finish" >&2; exit 2; }
if [ -n "$unformatted" ]; then
  printf '%s\n' "$unformatted"
  echo "format.sh: $(printf '%s\n' "$unformatted" | wc -l) file(s) not formatted; run scripts/format.sh" >&2
  exit 1
fi
echo "format.sh: all $(tr -cd '\0' <"$files" | wc -c) files formatted"
