#!/bin/sh
# Installs what is missing, builds, and starts the game.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh -DCUBESHIRE_TESTS=OFF -DCUBESHIRE_BENCH=OFF
if [ -x build/cubeshire ]; then
  exec build/cubeshire
fi
echo "Cubeshire was built, but the game cannot start yet: its program entry is not written."
