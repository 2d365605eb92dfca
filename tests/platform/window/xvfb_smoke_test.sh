#!/usr/bin/env bash
# Opens the game's real window on a virtual X display, plays a short script
# in it in real time and checks what it printed and the screenshots it took.
# Skips (status 77) only when Xvfb is not installed.
#
#   xvfb_smoke_test.sh PROGRAM basic   the splash, a screenshot, the menu's back key ending the app
#   xvfb_smoke_test.sh PROGRAM video   a locked dress-up item unlocked by the simulated rewarded video
set -euo pipefail

program=${1:?usage: xvfb_smoke_test.sh PROGRAM basic|video}
scenario=${2:-basic}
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

fail() { echo "$1"; echo "--- standard output"; cat "$work/out"; echo "--- standard error"; cat "$work/err"; exit 1; }
expect() { grep -q -- "$1" "$work/out" || fail "$2"; }
# A blank 1024 x 768 frame packs into a few kilobytes; a game screen into hundreds.
expect_shot() {
  [ -f "$work/shots/$1.png" ] || fail "no screenshot $1.png written"
  local size; size=$(stat -c %s "$work/shots/$1.png")
  [ "$size" -ge 20000 ] || fail "the screenshot $1.png looks blank ($size bytes)"
}

case "$scenario" in
  basic) cat >"$work/script" <<'SCRIPT'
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
  ;;
  video) cat >"$work/script" <<'SCRIPT'
# The window's host has an interstitial after 3 s and a rewarded video loaded.
wait 10
tap 403 233
wait 1
# Down the level list to the dress-up; its hat icon, a locked hat, watch.
drag 600 150 600 450 30
wait 2
tap 605 210
wait 2.5
tap 90 585
wait 1.2
tap 925 355
wait 0.7
tap 414 210
wait 1.5
screenshot video
wait 2.5
events
SCRIPT
  ;;
  *) echo "unknown scenario $scenario"; exit 2 ;;
esac

# Xvfb picks a free display itself and writes its number once it accepts
# connections; reading the pipe waits for exactly that.
mkfifo "$work/ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/ready" >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r display <"$work/ready" || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }

# HOLIDAY_SMOKE_PRELOAD: libraries kept loaded for the leak checker (sanitizer builds).
status=0
DISPLAY=":$display" SDL_AUDIODRIVER=dummy LD_PRELOAD="${HOLIDAY_SMOKE_PRELOAD:-}" "$program" --script "$work/script" \
  --screenshot-dir "$work/shots" --data-dir "$work/data" --seed 1 >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
grep -q 'renderer: ' "$work/err" || fail "the window did not say which renderer it draws with"
grep -Eq 'frames: [0-9]+ at [0-9.]+ a second, worst interval [0-9.]+ ms' "$work/err" || fail "no frame report at exit"

case "$scenario" in
  basic)
    expect '"class":"Loading_Screen_Tovani"' "no splash in the dump"
    expect '"ev":"scene","op":"end"' "the menu's back key did not end the app"
    expect_shot smoke
    ;;
  video)
    expect '"scene","op":"replace","scene":"Dressup"' "the dress-up did not open"
    expect '"method":"RewardVideoAD"' "the watch button did not ask for the video"
    expect '"key":"dressup_key_1","value":1' "the reward did not unlock the hats after the video"
    expect_shot video
    ;;
esac
echo "window smoke test ($scenario) passed"
