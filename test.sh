#!/bin/sh
# Installs what is missing, builds, and runs every test.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
export BUILD_DIR
./scripts/build.sh -DCUBESHIRE_TESTS=ON
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" -LE window
if ctest --test-dir "$BUILD_DIR" -N -L window | grep -q 'Test *#'; then
  xvfb-run -a -s "-screen 0 1280x800x24" \
    ctest --test-dir "$BUILD_DIR" --output-on-failure -L window
fi
