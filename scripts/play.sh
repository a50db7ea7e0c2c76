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
    echo "  xvfb-run -a -s '-screen 0 1024x768x24' scripts/play.sh"
    exit 1
  fi
  cd "$build/game" && exec ../bin/tresmont "$@"
fi
echo "The game window is not built yet; here is the machine playing 100000 paid games:"
exec "$build/bin/tresmont-sim" --games 100000 --seed 1
