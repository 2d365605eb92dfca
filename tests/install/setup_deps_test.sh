#!/usr/bin/env bash
# tools/setup-deps on a system without dpkg: it names the packages to
# install by hand and fails, and SKIP_DEPS=1 skips the check; an unknown
# option is refused.
#
#   setup_deps_test.sh SOURCE_DIR
set -euo pipefail
script=${1:?usage: setup_deps_test.sh SOURCE_DIR}/tools/setup-deps
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; cat "$work/err" 2>/dev/null; exit 1; }
# A PATH with the shell and nothing of Debian's package tools.
mkdir "$work/bin"
for tool in bash id; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done

status=0
PATH=$work/bin bash "$script" --player 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "without dpkg setup-deps ended with status $status, not 1"
grep -q "not a Debian system" "$work/err" || fail "it did not say the system is not Debian"
grep -q "libsdl2-dev" "$work/err" || fail "it did not name the packages to install"
grep -q "SKIP_DEPS=1" "$work/err" || fail "it did not say how to skip the check"

PATH=$work/bin SKIP_DEPS=1 bash "$script" --player 2>"$work/err" || fail "SKIP_DEPS=1 did not skip the check"
status=0
PATH=$work/bin SKIP_DEPS=1 bash "$script" --frobnicate 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status, not 2"
echo "setup-deps without dpkg: names the packages, SKIP_DEPS=1 skips"
