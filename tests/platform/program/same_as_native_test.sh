#!/usr/bin/env bash
# A cross-built program plays the same game as the build machine's: each
# script, with the same seed, gives the same standard output (events, scene
# dumps) and the same screenshots, byte for byte. Skips (status 77) when the
# build machine's program is not built.
#
#   same_as_native_test.sh NATIVE_PROGRAM SCRIPT... -- CROSS_PROGRAM_COMMAND...
set -euo pipefail

native=${1:?usage: same_as_native_test.sh NATIVE_PROGRAM SCRIPT... -- CROSS_PROGRAM_COMMAND...}
shift
scripts=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do scripts+=("$1"); shift; done
[ $# -gt 1 ] || { echo "no cross program after --" >&2; exit 2; }
shift
cross=("$@")

if [ ! -x "$native" ]; then
  echo "The build machine's program $native is not built (make arm builds it first): skipped"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # play NAME SCRIPT PROGRAM...
  local dir=$work/$1; shift
  local script=$1; shift
  mkdir -p "$dir/data" "$dir/shots"
  if ! "$@" --headless --seed 20261224 --script "$script" --data-dir "$dir/data" --screenshot-dir "$dir/shots" \
    >"$dir/out" 2>"$dir/err"; then
    echo "$* failed on $script:"; cat "$dir/err"; exit 1
  fi
}

for script in "${scripts[@]}"; do
  name=$(basename "$script" .script)
  play "native-$name" "$script" "$native"
  play "cross-$name" "$script" "${cross[@]}"
  if ! cmp -s "$work/native-$name/out" "$work/cross-$name/out"; then
    echo "$name: the standard output differs from the build machine's (first lines that differ, one field a line):"
    diff <(tr ',' '\n' <"$work/native-$name/out") <(tr ',' '\n' <"$work/cross-$name/out") | head -20 || true
    echo "(is $native built from the same sources?)"
    exit 1
  fi
  if ! diff -r -q "$work/native-$name/shots" "$work/cross-$name/shots"; then
    echo "$name: the screenshots above differ from the build machine's"
    exit 1
  fi
  echo "$name: $(wc -l <"$work/cross-$name/out") lines and $(ls "$work/cross-$name/shots" | wc -l) screenshots the same"
done
