#!/usr/bin/env bash
# Opens the game's real window on a virtual X display, plays a short script
# in it and checks the screenshot it takes. Skips (status 77) only when Xvfb
# is not installed.
set -euo pipefail

program=${1:?usage: xvfb_smoke_test.sh PROGRAM}
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed: the window smoke test is skipped"
  exit 77
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts
# connections; reading the pipe waits for exactly that.
mkfifo "$work/ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/ready" >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r display <"$work/ready" || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }

cat >"$work/smoke.script" <<'SCRIPT'
# The splash's picture story, a tap on it and the back key (which the splash ignores).
wait 3
tap 512 384
back
screenshot smoke
dump
# An interstitial brings the menu; its back key ends the app, and so the run.
host isLoadinterstitialAd YES
wait 6
back
wait 60
events
SCRIPT

# HOLIDAY_SMOKE_PRELOAD: libraries kept loaded for the leak checker (sanitizer builds).
status=0
DISPLAY=":$display" SDL_AUDIODRIVER=dummy LD_PRELOAD="${HOLIDAY_SMOKE_PRELOAD:-}" "$program" --script "$work/smoke.script" \
  --screenshot-dir "$work/shots" --data-dir "$work/data" --seed 1 >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status:"; cat "$work/err"; exit 1
fi
grep -q '"class":"Loading_Screen_Tovani"' "$work/out" || { echo "no splash in the dump:"; cat "$work/out"; exit 1; }
grep -q '"ev":"scene","op":"end"' "$work/out" || { echo "the menu's back key did not end the app:"; cat "$work/out"; exit 1; }
shot="$work/shots/smoke.png"
[ -f "$shot" ] || { echo "no screenshot written:"; cat "$work/err"; exit 1; }
# A blank 1024 x 768 frame packs into a few kilobytes; the splash into hundreds.
size=$(stat -c %s "$shot")
if [ "$size" -lt 20000 ]; then echo "the screenshot looks blank ($size bytes)"; exit 1; fi
echo "window smoke test passed: $shot ($size bytes)"
