#!/usr/bin/env bash
# Installs a build into a fresh prefix and plays the built-in demo with the
# installed program, from a folder of its own and with the source tree (and
# so the build) out of its reach: hidden under an empty folder in a private
# mount namespace where one can be made (as root), otherwise simply far away.
# It must pass every screen of the demo, dress-up last, with every picture,
# sound and font found, and the installation must hold the menu entry, the
# licences and what else the build made to install: the icons, the manual
# page.
#
#   install_test.sh BUILD_DIR SOURCE_DIR MADE   (MADE: e.g. icons,manual)
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_DIR SOURCE_DIR MADE}
source=$(cd "${2:?}" && pwd)
made=,${3:-},

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; for f in "$work"/err "$work"/out; do [ -f "$f" ] && { echo "--- $f"; head -c 3000 "$f"; echo; }; done; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(cat "$work/install.log")"
files=(bin/holiday share/holiday/bg.png share/holiday/arial.ttf share/holiday/arial-LICENSE.txt
       share/doc/holiday/LICENSE share/applications/holiday.desktop)
case "$made" in *,icons,*) files+=(share/icons/hicolor/48x48/apps/holiday.png share/icons/hicolor/256x256/apps/holiday.png) ;; esac
for file in "${files[@]}"; do
  [ -s "$prefix/$file" ] || fail "the installation has no $file"
done
if [[ $made == *,manual,* ]]; then
  [ -s "$prefix/share/man/man6/holiday.6" ] || fail "the installation has no manual page"
  grep -q 'screenshot' "$prefix/share/man/man6/holiday.6" && grep -q 'Exit status' "$prefix/share/man/man6/holiday.6" ||
    fail "the manual page lacks the options or the exit statuses"
fi
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$prefix/share/applications/holiday.desktop" >"$work/err" 2>&1 || fail "the menu entry is not valid"
fi

cp "$source/platform/demo/demo.script" "$work/demo.script"
printf 'events\n' >>"$work/demo.script"
mkdir "$work/run"
cd "$work/run"
play=(env HOME="$work/home" XDG_DATA_HOME= XDG_PICTURES_DIR= "$prefix/bin/holiday" --headless
      --script "$work/demo.script" --screenshot-dir "$work/shots" --data-dir "$work/data" --seed 1)
status=0
if unshare --mount --propagation private true 2>/dev/null; then
  echo "the source tree $source is hidden from the installed program"
  unshare --mount --propagation private sh -c 'mount -t tmpfs holiday-hidden "$0" && exec "$@"' "$source" "${play[@]}" \
    >"$work/out" 2>"$work/err" || status=$?
else
  echo "no private mount namespace here: the installed program runs from $work, away from the source tree"
  "${play[@]}" >"$work/out" 2>"$work/err" || status=$?
fi
[ "$status" -eq 0 ] || fail "the installed program ended with status $status"
if grep -q 'warning' "$work/err"; then fail "the installed program warned (a file it did not find?)"; fi
grep -q '"ev":"scene","op":"replace","scene":"Dressup"' "$work/out" || fail "the demo did not reach the dress-up"
shots=$(find "$work/shots" -name '*.png' | wc -l)
[ "$shots" -eq "$(grep -c '^screenshot ' "$work/demo.script")" ] || fail "the demo wrote $shots screenshots"
echo "installed program played the demo: $shots screenshots, no warning"
