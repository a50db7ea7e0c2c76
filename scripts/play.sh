#!/usr/bin/env bash
# Sets everything up and starts the game.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TRESMONT_BUILD:-build}
cd "$here"
"$here/scripts/setup.sh" "$build"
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
