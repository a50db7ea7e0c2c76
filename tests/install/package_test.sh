#!/usr/bin/env bash
# Builds the Debian package of this build and reads it back without installing it.
#   package_test.sh BUILD_DIR SCRATCH_DIR
# Checks: the package holds the program, its data, the desktop entry, the AppStream data
# and the icons under /usr; it depends on the runtime packages of what the program links
# and loads (never on a build-only -dev package); the desktop files pass their validators
# when those are installed.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }

if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
  echo "no dpkg-deb or dpkg-shlibdeps (dpkg-dev) here: not a Debian system, nothing to check"
  exit 77
fi
rm -rf "$scratch"
mkdir -p "$scratch"
# gzip: the sanitizer build's program is large, and xz would spend most of the test on it.
cpack --config "$build/CPackConfig.cmake" -B "$scratch" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
deb=$(find "$scratch" -maxdepth 1 -name 'tresmont_*.deb' | head -n 1)
check "cpack made tresmont_<version>_<arch>.deb" test -n "$deb"
[ -n "$deb" ] || exit 1

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$scratch/contents"
contains() { grep -qx "$1" "$scratch/contents"; }
check "the program" contains /usr/bin/tresmont
check "the game definition" contains /usr/share/tresmont/58CE280F-AA03-1126-9D4D-1092BC9C921B-gres.txt
check "the music" contains /usr/share/tresmont/song1.ogg
check "the voice folder" contains /usr/share/tresmont/voice/newhighscore.ogg
check "the desktop entry" contains /usr/share/applications/tresmont.desktop
check "the AppStream data" contains /usr/share/metainfo/org.velmora.Tresmont.metainfo.xml
for size in 16 24 32 48 64 128 256 512; do
  check "the ${size}px icon" contains "/usr/share/icons/hicolor/${size}x${size}/apps/tresmont.png"
done
check "no test program, tool or build file" test -z "$(grep -E '_tests$|/tresmont-(sim|shots)$|/assetgen$|\.a$|\.cmake$' "$scratch/contents")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depends_on() { tr ',|' '\n\n' <<<"$depends" | awk '{print $1}' | grep -qxF -- "$1"; }
# Every library the program links, by the Debian package that holds it on this machine.
mkdir -p "$scratch/tree"
dpkg-deb -x "$deb" "$scratch/tree"
owner() {
  local path
  path=$("$(command -v ldconfig || echo /sbin/ldconfig)" -p | awk -v lib="$1" '$1 == lib {print $NF; exit}')
  [ -n "$path" ] || return 1
  { dpkg -S "$path" 2>/dev/null || dpkg -S "/usr$path" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null; } |
    head -n 1 | cut -d: -f1
}
for lib in $(readelf -d "$scratch/tree/usr/bin/tresmont" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  package=$(owner "$lib" || true)
  check "links $lib: depends on ${package:-its package}" depends_on "${package:-unknown package of $lib}"
done
# What the program loads or reads without linking it.
for package in qt6-qpa-plugins fonts-liberation fonts-dejavu-core; do
  check "depends on $package" depends_on "$package"
done
check "depends on no build-only package" test -z "$(tr ',' '\n' <<<"$depends" | grep -E -- '-dev( |$)|cmake|ninja|googletest')"
check "is in the games section" test "$(dpkg-deb -f "$deb" Section)" = games

if command -v desktop-file-validate >/dev/null; then
  check "the desktop entry is valid" desktop-file-validate "$scratch/tree/usr/share/applications/tresmont.desktop"
fi
if command -v appstreamcli >/dev/null; then
  check "the AppStream data is valid" appstreamcli validate --no-net \
    "$scratch/tree/usr/share/metainfo/org.velmora.Tresmont.metainfo.xml"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; the package is kept in $scratch" >&2
  exit 1
fi
rm -rf "$scratch"
echo "all package checks passed"
