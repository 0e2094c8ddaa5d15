#include <benchmark/benchmark.h>

#include "world/support/GeneratedWorld.h"

namespace {

// "New world ready": all 256 chunks generated and decorated, then the light
// settled, on one thread, as the level-preparation thread does it.
void BM_NewWorldReady(benchmark::State& state) {
    testworld::GeneratorTables tables;
    for (auto _ : state) {
        testworld::GeneratedLevel world(12345);
        world.forceAll();
        world.settleLight();
        benchmark::DoNotOptimize(world.level->getTile(128, 64, 128));
    }
}
BENCHMARK(BM_NewWorldReady)->Unit(benchmark::kMillisecond);

// The same without the light: generation and decoration only.
void BM_GenerateAndDecorate(benchmark::State& state) {
    testworld::GeneratorTables tables;
    for (auto _ : state) {
        testworld::GeneratedLevel world(12345);
        world.level->setUpdateLights(false);
        world.forceAll();
        benchmark::DoNotOptimize(world.level->getTile(128, 64, 128));
    }
}
BENCHMARK(BM_GenerateAndDecorate)->Unit(benchmark::kMillisecond);

} // namespace
