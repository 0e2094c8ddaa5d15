#include <benchmark/benchmark.h>

#include "math/Random.h"

// One 32-bit output, the regeneration of the state every 624 outputs included.
static void BM_GenrandInt32(benchmark::State& state) {
    Random random(5489);
    for (auto _ : state) benchmark::DoNotOptimize(random.genrand_int32());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenrandInt32);

static void BM_NextFloat(benchmark::State& state) {
    Random random(5489);
    for (auto _ : state) benchmark::DoNotOptimize(random.nextFloat());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NextFloat);

static void BM_NextGaussian(benchmark::State& state) {
    Random random(5489);
    for (auto _ : state) benchmark::DoNotOptimize(random.nextGaussian());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NextGaussian);

// Seeding restarts the sequence: the terrain generator does it before every chunk.
static void BM_SetSeed(benchmark::State& state) {
    Random random(1);
    long long seed = 0;
    for (auto _ : state) {
        random.setSeed(seed++);
        benchmark::DoNotOptimize(random.genrand_int32());
    }
}
BENCHMARK(BM_SetSeed);
