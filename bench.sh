#!/bin/sh
# Builds Release and runs every benchmark, printing each benchmark's name and time.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh -DCUBESHIRE_BENCH=ON
for b in build/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_format=console
done
