#!/usr/bin/env bash
# Installs every Debian package the game, its asset generators, tests and benchmarks
# need, then configures and builds. Safe to run again: only missing packages are
# installed and the build is incremental.
#   scripts/setup.sh [build-dir] [extra cmake args...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
shift || true

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6svg6 qt6-qpa-plugins
  libgl-dev libjpeg-dev libsdl2-dev libsdl2-mixer-dev libcurl4-openssl-dev
  libvorbis-dev libogg-dev espeak-ng sox festival festvox-us-slt-hts
  fonts-liberation fonts-dejavu fonts-dejavu-core fontconfig
  xvfb xauth x11-utils
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cd "$here"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@"
cmake --build "$build" -j "$(nproc)"
