#include <vector>

#include <benchmark/benchmark.h>

#include "world/level/UsableCores.h"
#include "world/level/biome/BiomeSource.h"
#include "world/level/levelgen/OrePlan.h"
#include "world/level/levelgen/RandomLevelSource.h"
#include "world/support/GeneratedWorld.h"

namespace {

std::vector<ChunkPos> everyChunk() {
    std::vector<ChunkPos> all;
    for (int i = 0; i < 256; i++) all.emplace_back(i >> 4, i & 15);
    return all;
}

// "New world ready": all 256 chunks generated and decorated without queueing
// light, then the light settled at once. The argument is the
// number of threads the raw terrain is shaped on ahead and the light is
// settled on (0: the cores the benchmark may run on); decoration stays on the preparing thread.
void BM_NewWorldReady(benchmark::State& state) {
    testworld::GeneratorTables tables;
    const unsigned threads = state.range(0) > 0 ? (unsigned)state.range(0) : UsableCores::count();
    for (auto _ : state) {
        testworld::GeneratedLevel world(12345);
        world.level->getChunkSource()->shapeAhead(everyChunk(), threads);
        world.level->setUpdateLights(false);
        world.forceAll();
        world.level->setUpdateLights(true);
        world.level->settleLights(threads);
        benchmark::DoNotOptimize(world.level->getTile(128, 64, 128));
    }
}
BENCHMARK(BM_NewWorldReady)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(0);

// Only the light of a new world: every chunk decorated and due to be relit,
// settled on the given number of threads (0: the cores the benchmark may run on).
void BM_SettleNewWorldLight(benchmark::State& state) {
    testworld::GeneratorTables tables;
    const unsigned threads = state.range(0) > 0 ? (unsigned)state.range(0) : UsableCores::count();
    testworld::GeneratedLevel world(12345);
    world.forceAll();
    for (auto _ : state) {
        for (int i = 0; i < 256; i++) world.level->chunksToRelight.insert(ChunkPos(i >> 4, i & 15));
        world.level->settleLights(threads);
        benchmark::DoNotOptimize(world.level->getBrightness(128, 64, 128));
    }
}
BENCHMARK(BM_SettleNewWorldLight)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(0);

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

// Working out the ore veins of every chunk's decoration (the plans the
// terrain workers make): every vein's spheres, and the tiles or columns
// they hold.
void BM_PlanWorldOres(benchmark::State& state) {
    testworld::GeneratorTables tables;
    OrePlan plan;
    for (auto _ : state) {
        for (int chunk = 0; chunk < 256; chunk++) {
            plan.x0 = (chunk & 15) * 16;
            plan.z0 = (chunk >> 4) * 16;
            plan.start = Random(12345 + chunk);
            plan.veins.clear();
            plan.cells.clear();
            RandomLevelSource::planOres(plan);
            benchmark::DoNotOptimize(plan.cells.data());
        }
    }
}
BENCHMARK(BM_PlanWorldOres)->Unit(benchmark::kMillisecond);

// The climate of every chunk's 16 x 16 columns, as shaping the terrain and
// covering it with snow read it: temperature, downfall and their noise.
void BM_WorldClimate(benchmark::State& state) {
    testworld::GeneratorTables tables;
    testworld::GeneratedLevel world(12345);
    BiomeSource* climate = world.level->getBiomeSource();
    for (auto _ : state) {
        for (int chunk = 0; chunk < 256; chunk++) {
            const int x = (chunk & 15) * 16, z = (chunk >> 4) * 16;
            benchmark::DoNotOptimize(climate->getBiomeBlock(x, z, 16, 16));
            benchmark::DoNotOptimize(climate->getTemperatureBlock(x + 8, z + 8, 16, 16));
        }
    }
}
BENCHMARK(BM_WorldClimate)->Unit(benchmark::kMillisecond);
