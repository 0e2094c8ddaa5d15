#!/bin/sh
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ (the game
# itself builds with g++ in build/), writes their seed corpora with the
# project's own writers and runs every target for a few seconds. Exits
# non-zero when any target finds a crash, a hang, a leak, undefined
# behaviour or a broken property; what it found is kept in
# build-fuzz/fuzz-artifacts/ for the regression test.
#   FUZZ_SECONDS  seconds per target (default 3)
#   FUZZ_TARGETS  the targets to run, e.g. "nbt_read level_dat" (default all)
#   JOBS          cores the build may use (default all)
# Extra arguments are passed to the configure step.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_PER_TARGET=${FUZZ_SECONDS:-3}

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCUBESHIRE_FUZZ=ON -DCUBESHIRE_TESTS=OFF -DCUBESHIRE_BENCH=OFF "$@" >/dev/null
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}" --target fuzz_targets

# Readers that take a path write their input to a temporary file; memory is
# faster than the disk for that.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=/dev/shm
  export TMPDIR
fi

seeds="$BUILD_DIR/fuzz-seeds"
rm -rf "$seeds"
"$BUILD_DIR/fuzz/fuzz_seeds" "$seeds"
mkdir -p "$BUILD_DIR/fuzz-artifacts" "$BUILD_DIR/fuzz-logs"

targets=${FUZZ_TARGETS:-$(cd "$BUILD_DIR/fuzz" && ls fuzz_* | sed -n 's/^fuzz_//p' | grep -v '^seeds$')}
failed=""
for t in $targets; do
  corpus="$BUILD_DIR/fuzz-corpus/$t"
  mkdir -p "$corpus" "$seeds/$t"
  log="$BUILD_DIR/fuzz-logs/$t.log"
  # An allocation beyond the memory limit counts as a fault too.
  if "$BUILD_DIR/fuzz/fuzz_$t" "$corpus" "$seeds/$t" -max_total_time="$SECONDS_PER_TARGET" \
      -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$BUILD_DIR/fuzz-artifacts/$t-" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "fuzz $t: ${runs:-?} runs, nothing found"
  else
    echo "fuzz $t: FOUND A FAULT (log $log)"
    grep -E 'ERROR|runtime error|check failed|SUMMARY|Test unit written' "$log" | head -n 8 || true
    failed="$failed $t"
  fi
done

if [ -n "$failed" ]; then
  echo "fuzz targets that found faults:$failed"
  exit 1
fi
echo "all fuzz targets ran clean"
