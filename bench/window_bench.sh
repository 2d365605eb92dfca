#!/usr/bin/env bash
# The real window's cost to the machine: the game plays freely in its window
# on a virtual X display, and once the main menu shows (the window's host
# reports an interstitial after 3 s) its CPU share over 20 s is measured,
# with the process's peak memory. Skips when Xvfb is not installed.
#
#   window_bench.sh PROGRAM [--seconds N] [--renderer auto|gpu|software]
# (other arguments, such as Google Benchmark's, are ignored)
set -euo pipefail

program=${1:?usage: window_bench.sh PROGRAM [--seconds N] [--renderer auto|gpu|software]}
shift
seconds=20
renderer=auto
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift ;;
    --renderer) renderer=$2; shift ;;
  esac
  shift
done
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed: the window benchmark is skipped"
  exit 0
fi

work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/ready" >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r display <"$work/ready" || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }

DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$program" --data-dir "$work/data" --seed 1 --renderer "$renderer" \
  >"$work/out" 2>"$work/err" &
game=$!

# Waits (up to 30 s) for the main menu.
for _ in $(seq 300); do
  grep -q '"scene":"HelloWorld"' "$work/out" 2>/dev/null && break
  kill -0 "$game" 2>/dev/null || { echo "the game ended early:"; cat "$work/err"; exit 1; }
  sleep 0.1
done
grep -q '"scene":"HelloWorld"' "$work/out" || { echo "the main menu did not show"; cat "$work/err"; exit 1; }
sleep 1  # the menu's first pictures load

ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
before=$(cpu)
sleep "$seconds"
after=$(cpu)
peak_kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game/status")
# SDL turns the termination signal into closing the window: the game ends as the player's would.
kill -TERM "$game"
wait "$game" || true
game=""

share=$(awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * d / t / s }')
peak=$(awk -v k="$peak_kib" 'BEGIN { printf "%.1f", k / 1024 }')
echo "window on the main menu for ${seconds} s: ${share} % of one core, peak memory ${peak} MiB"
grep -E '(renderer|frames): ' "$work/err" || true
