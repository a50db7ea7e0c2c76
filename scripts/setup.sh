#!/usr/bin/env bash
# Installs every Debian package the game, its asset generators, tests, benchmarks and
# Debian package (dpkg-dev for its dependencies, the desktop files' validators) need,
# then configures and builds. Safe to run again: only missing packages are
# installed and the build is incremental.
#   scripts/setup.sh [build-dir] [extra cmake args...]
# TRESMONT_SKIP_PACKAGES=1 leaves the packages alone (another distribution, or a machine
# without sudo where they are installed already): only configure and build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
shift || true

packages=(
  build-essential cmake ninja-build pkg-config git locales
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libqt6svg6 qt6-qpa-plugins
  libgl-dev libjpeg-dev libsdl2-dev libsdl2-mixer-dev libcurl4-openssl-dev
  libvorbis-dev libogg-dev libcpp-httplib-dev libsqlite3-dev espeak-ng sox festival festvox-us-slt-hts
  fonts-liberation fonts-dejavu fonts-dejavu-core fontconfig
  xvfb xauth x11-utils
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  dpkg-dev desktop-file-utils appstream
  clang libclang-rt-14-dev
)

missing=()
if [ "${TRESMONT_SKIP_PACKAGES:-0}" = 1 ]; then
  echo "setup: TRESMONT_SKIP_PACKAGES=1, not checking the packages"
elif ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: this is not a Debian system; install the equivalents of these packages yourself:" >&2
  echo "  ${packages[*]}" >&2
  echo "setup: then run again with TRESMONT_SKIP_PACKAGES=1 to only configure and build" >&2
  exit 1
else
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
fi
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "setup: these packages are missing and there is no sudo to install them:" >&2
      echo "  ${missing[*]}" >&2
      echo "setup: install them as root, or set TRESMONT_SKIP_PACKAGES=1 to build with what is there" >&2
      exit 1
    fi
    SUDO="sudo"
  fi
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cd "$here"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@"
cmake --build "$build" -j "$(nproc)"
