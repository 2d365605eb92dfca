#!/usr/bin/env bash
# The real window's cost to the machine, screen by screen, beside the
# reference program's: on a virtual X display the game is played to each
# screen by its script in SCREENS (bench/screens/, the render benchmark's),
# then held there while its CPU time and the X server's are measured over
# N seconds; its peak memory is the whole run's up to then. The reference
# (a minimal SDL2 program, bench/reference_window.cpp) is measured the same
# way. Then the launch: the time from the program's start to its first frame
# shown, a first start with a fresh data folder (the renderer probe's answer
# not yet kept) and later starts with the same folder. Skips when Xvfb is
# not installed.
#
#   window_bench.sh PROGRAM REFERENCE SCREENS [--seconds N] [--renderer auto|gpu|software]
#                   [--screens NAME,NAME...] [--json FILE]
# (other arguments, such as Google Benchmark's, are ignored)
set -euo pipefail

program=${1:?usage: window_bench.sh PROGRAM REFERENCE SCREENS [options]}
reference=${2:?usage: window_bench.sh PROGRAM REFERENCE SCREENS [options]}
screens_dir=${3:?usage: window_bench.sh PROGRAM REFERENCE SCREENS [options]}
shift 3
seconds=6
renderer=auto
only=""
json=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift ;;
    --renderer) renderer=$2; shift ;;
    --screens) only=$2; shift ;;
    --json) json=$2; shift ;;
  esac
  shift
done
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed: the window benchmark is skipped"
  exit 0
fi

work=$(mktemp -d)
xvfb=""
running=""
cleanup() {
  if [ -n "$running" ]; then kill "$running" 2>/dev/null || true; wait "$running" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/ready" >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r display <"$work/ready" || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy

# CPU time of every thread of a process so far, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%d", t }'; }
peak_mib() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
first_ms() { sed -n 's/.*the first \([0-9.]*\) ms after the start.*/\1/p' "$1" | tail -1; }

results="$work/results.jsonl"
: >"$results"

# measure NAME: the process $running, once ready, over $seconds.
measure() {
  local name=$1 game_before x_before game_after x_after peak
  sleep 1  # the screen's first pictures load
  game_before=$(cpu_ns "$running")
  x_before=$(cpu_ns "$xvfb")
  sleep "$seconds"
  game_after=$(cpu_ns "$running")
  x_after=$(cpu_ns "$xvfb")
  peak=$(peak_mib "$running")
  # SDL turns the termination signal into closing the window: the program ends as a player's would.
  kill -TERM "$running"
  wait "$running" || true
  running=""
  awk -v n="$name" -v g=$((game_after - game_before)) -v x=$((x_after - x_before)) -v s="$seconds" -v p="$peak" \
    -v f="$(first_ms "$work/err")" 'BEGIN {
      printf "{\"name\":\"%s\",\"cpu_percent\":%.2f,\"x_cpu_percent\":%.2f,\"peak_mib\":%s,\"first_ms\":%s}\n",
        n, g / s / 1e7, x / s / 1e7, p, f == "" ? "null" : f }' >>"$results"
  tail -1 "$results" | awk -F'[:,}]' '{ printf "  %-18s %5s %% of a core (X server %s %%), peak %s MiB\n", $2, $4, $6, $8 }' |
    tr -d '"'
}

echo "reference and screens, each held for ${seconds} s (renderer ${renderer}):"
"$reference" >"$work/out" 2>"$work/err" &
running=$!
sleep 1
measure reference

# play FILE: the game started on the screen's script; true once the screen shows.
play() {
  { cat "$1"; echo dump; echo "wait $((seconds + 60))"; } >"$work/play.script"
  rm -rf "$work/data"
  "$program" --data-dir "$work/data" --seed 1 --renderer "$renderer" --script "$work/play.script" \
    >"$work/out" 2>"$work/err" &
  running=$!
  for _ in $(seq 1200); do
    grep -q '"stack"' "$work/out" 2>/dev/null && return 0
    kill -0 "$running" 2>/dev/null || break
    sleep 0.1
  done
  local status=0
  kill "$running" 2>/dev/null || true
  wait "$running" 2>/dev/null || status=$?
  running=""
  echo "  the screen was not reached (status $status):"
  sed 's/^/    /' "$work/err"
  return 1
}

for file in "$screens_dir"/*.script; do
  stem=$(basename "$file" .script)
  name=${stem#*_}
  if [ -n "$only" ] && [[ ",$only," != *",$name,"* ]]; then continue; fi
  # Once more if the machine, shared with other work, lost the first start.
  play "$file" || play "$file" || continue
  measure "$name"
done

# The launch: one frame, then the end; the first start with a fresh data folder.
printf 'frames 1\n' >"$work/one.script"
rm -rf "$work/data"
launches=()
for i in 1 2 3 4 5 6; do
  "$program" --data-dir "$work/data" --seed 1 --renderer "$renderer" --script "$work/one.script" \
    >"$work/out" 2>"$work/err" || true
  launches+=("$(first_ms "$work/err")")
done
echo "launch to the first frame: ${launches[0]} ms the first time, then ${launches[*]:1} ms"
grep -E 'renderer: ' "$work/err" || true
printf '{"name":"launch","first_start_ms":%s,"later_starts_ms":[%s]}\n' "${launches[0]:-null}" \
  "$(IFS=,; echo "${launches[*]:1}")" >>"$results"

if [ -n "$json" ]; then
  { echo "["; sed '$!s/$/,/' "$results"; echo "]"; } >"$json"
fi
