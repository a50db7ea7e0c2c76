#!/usr/bin/env bash
# Sets everything up and runs the whole test suite, built with AddressSanitizer and
# UndefinedBehaviorSanitizer. Every test runs headless (Qt's offscreen platform, SDL's
# dummy audio driver), so no display or sound device is needed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TRESMONT_TEST_BUILD:-build-test}
cd "$here"
BUILD_TYPE=Debug "$here/scripts/setup.sh" "$build" -DTRESMONT_SANITIZE=ON -DTRESMONT_BUILD_BENCH=OFF
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/scripts/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
