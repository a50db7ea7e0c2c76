#!/usr/bin/env bash
# Sets everything up and starts the game.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TRESMONT_BUILD:-build}
cd "$here"
# The game and its tools only: the tests and benchmarks have builds of their own
# (scripts/test.sh, build-bench) and would double the time before the game starts.
"$here/scripts/setup.sh" "$build" -DTRESMONT_BUILD_TESTS=OFF -DTRESMONT_BUILD_BENCH=OFF
if [ -x "$build/bin/tresmont" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "There is no display to open the game window on."
    echo "Run it in a virtual display instead:"
    echo "  xvfb-run -a -s '-screen 0 1024x768x24' scripts/play.sh $*"
    exit 1
  fi
  cd "$build/game" && exec ../bin/tresmont "$@"
fi
echo "The game was not built; see the messages above." >&2
exit 1
