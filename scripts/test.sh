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

# Every record reader and parser under libFuzzer for a few seconds each (clang, in a
# tree of its own that builds only the libraries the targets use). A long run is in the
# README. TRESMONT_FUZZ_SECONDS=0 leaves the fuzzing out.
fuzz_seconds=${TRESMONT_FUZZ_SECONDS:-10}
if [ "$fuzz_seconds" -gt 0 ]; then
  fuzz_build=${TRESMONT_FUZZ_BUILD:-build-fuzz}
  CC=clang CXX=clang++ cmake -S . -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRESMONT_FUZZ=ON
  cmake --build "$fuzz_build" --target fuzz -j "$(nproc)"
  "$here/tests/fuzz/run.sh" "$fuzz_build" "$fuzz_seconds"
fi
