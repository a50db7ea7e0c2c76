#!/usr/bin/env bash
# Sets everything up and runs the whole test suite, built with AddressSanitizer and
# UndefinedBehaviorSanitizer. Every test runs headless (Qt's offscreen platform, SDL's
# dummy audio driver), so no display or sound device is needed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TRESMONT_TEST_BUILD:-build-test}
cd "$here"
BUILD_TYPE=Debug "$here/scripts/setup.sh" "$build" -DTRESMONT_SANITIZE=ON -DTRESMONT_BUILD_BENCH=OFF
# The headless platform and the sanitizer settings are part of every test's own CTest
# environment (tests/CMakeLists.txt), so running ctest by hand gives the same result.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
