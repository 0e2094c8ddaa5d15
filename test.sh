#!/bin/sh
# Installs what is missing, then builds and runs every test: the include
# layers, the Release build with its window tests, the same suites under the
# address and undefined-behaviour sanitizers, and each fuzz target briefly.
# JOBS caps the cores used (all of them by default).
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
JOBS=${JOBS:-$(nproc)}
export JOBS

# Release, as the game ships.
BUILD_DIR=${BUILD_DIR:-build}
BUILD_DIR=$BUILD_DIR ./scripts/build.sh -DCUBESHIRE_TESTS=ON
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" -LE window
# The window runs drive the game in real time, as a player would: on a
# slow machine a long run can miss a dropped item that flew out of reach
# (where it lands follows the ticks that ran before), so a window test that
# fails is run once more; one that fails twice fails the build.
if ctest --test-dir "$BUILD_DIR" -N -L window | grep -q 'Test *#'; then
  xvfb-run -a -s "-screen 0 1280x800x24" \
    ctest --test-dir "$BUILD_DIR" --output-on-failure --repeat until-pass:2 -L window
fi

# The sanitizers, in a folder of their own. -O1 keeps the build short and
# the tests fast enough; each suite runs as a few processes, so fixtures
# that a process per test case would build again are built once per shard.
# Warnings are gated by the Release build above: with the sanitizers the
# compiler also warns about its own library's code (uninitialised values
# it cannot follow), which is no fault of ours.
SANITIZE_BUILD_DIR=${SANITIZE_BUILD_DIR:-build-asan}
BUILD_DIR=$SANITIZE_BUILD_DIR ./scripts/build.sh -DCUBESHIRE_TESTS=ON -DCUBESHIRE_BENCH=OFF \
  -DCUBESHIRE_SANITIZE=ON -DCUBESHIRE_TEST_SHARDS=4 -DCUBESHIRE_WERROR=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$SANITIZE_BUILD_DIR" --output-on-failure -j "$JOBS" -LE window

# The fuzz targets, a few seconds each, when the project has them.
if [ -x scripts/fuzz.sh ]; then
  ./scripts/fuzz.sh
fi
