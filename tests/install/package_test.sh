#!/usr/bin/env bash
# Makes the Debian package of a build and checks it against the build's own
# installation: `dpkg-deb -c` lists exactly the files `cmake --install`
# puts under /usr, and the package depends on the libraries the program
# links (worked out by dpkg-shlibdeps).
#
#   package_test.sh BUILD_DIR [PACKAGE_DIR]   (PACKAGE_DIR: where the .deb stays; a temporary folder if not given)
set -euo pipefail
build=$(cd "${1:?usage: package_test.sh BUILD_DIR [PACKAGE_DIR]}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
packages=${2:-$work/packages}
mkdir -p "$packages"
packages=$(cd "$packages" && pwd)
fail() { echo "$1"; exit 1; }

(cd "$build" && cpack -B "$packages" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(find "$packages" -maxdepth 1 -name 'holiday_*.deb' -newer "$work" | head -n 1)
[ -n "$deb" ] || { cat "$work/cpack.log"; fail "cpack made no .deb"; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/root" && find . \( -type f -o -type l \) | sort) >"$work/installed"
# dpkg-deb -c: permissions, owner, size, date, time, then the name (which may hold spaces).
dpkg-deb -c "$deb" | grep -v '^d' | sed -E 's/^([^ ]+ +){5}//; s/ -> .*$//' | sort >"$work/packaged"
if ! diff -u "$work/installed" "$work/packaged" >"$work/diff"; then
  cat "$work/diff"
  fail "the package does not hold the files the installation does"
fi
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpugixml1v5; do
  case "$depends" in *"$library"*) ;; *) fail "the package does not depend on $library: $depends" ;; esac
done
echo "$(basename "$deb"): $(wc -l <"$work/packaged") files, as the installation; Depends: $depends"
