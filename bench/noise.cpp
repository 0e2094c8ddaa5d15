#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "math/ImprovedNoise.h"
#include "math/PerlinNoise.h"
#include "math/Random.h"

// The region fills of one generated chunk, at the terrain generator's sizes,
// octave counts and scales. The buffers are reused, as the generator does.
namespace {

struct TerrainNoises {
    explicit TerrainNoises(int seed)
        : random(seed),
          minLimit(&random, 16),
          maxLimit(&random, 16),
          main(&random, 8),
          sandGravel(&random, 4),
          runDepth(&random, 4),
          scale(&random, 10),
          depth(&random, 16) {}

    Random random;
    PerlinNoise minLimit, maxLimit, main, sandGravel, runDepth, scale, depth;
};

constexpr int SIZE_3D = 5 * 17 * 5;

}  // namespace

static void BM_DensityRegions(benchmark::State& state) {
    TerrainNoises noises(12345);
    auto mainRegion = std::make_unique<float[]>(SIZE_3D);
    auto minRegion = std::make_unique<float[]>(SIZE_3D);
    auto maxRegion = std::make_unique<float[]>(SIZE_3D);
    auto scaleRegion = std::make_unique<float[]>(25);
    auto depthRegion = std::make_unique<float[]>(25);
    int chunk = 0;
    for (auto _ : state) {
        const int cx = chunk % 16, cz = (chunk / 16) % 16;
        chunk++;
        const float xOffs = static_cast<float>(cx * 4), zOffs = static_cast<float>(cz * 4);
        noises.scale.getRegion(scaleRegion.get(), cx * 4, cz * 4, 5, 5, 1.121f, 1.121f, 0.5f);
        noises.depth.getRegion(depthRegion.get(), cx * 4, cz * 4, 5, 5, 200.0f, 200.0f, 0.5f);
        noises.main.getRegion(mainRegion.get(), xOffs, 0.0f, zOffs, 5, 17, 5, 8.5552f, 4.2776f, 8.5552f);
        noises.minLimit.getRegion(minRegion.get(), xOffs, 0.0f, zOffs, 5, 17, 5, 684.41f, 684.41f, 684.41f);
        noises.maxLimit.getRegion(maxRegion.get(), xOffs, 0.0f, zOffs, 5, 17, 5, 684.41f, 684.41f, 684.41f);
        benchmark::DoNotOptimize(mainRegion[0] + minRegion[0] + maxRegion[0] + scaleRegion[0] + depthRegion[0]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DensityRegions);

static void BM_SurfaceRegions(benchmark::State& state) {
    TerrainNoises noises(12345);
    auto sand = std::make_unique<float[]>(256);
    auto gravel = std::make_unique<float[]>(256);
    auto runDepth = std::make_unique<float[]>(256);
    int chunk = 0;
    for (auto _ : state) {
        const float x = static_cast<float>((chunk % 16) * 16), z = static_cast<float>(((chunk / 16) % 16) * 16);
        chunk++;
        noises.sandGravel.getRegion(sand.get(), x, z, 0.0f, 16, 16, 1, 1.0f / 32, 1.0f / 32, 1.0f);
        noises.sandGravel.getRegion(gravel.get(), x, 109.01f, z, 16, 1, 16, 1.0f / 32, 1.0f, 1.0f / 32);
        noises.runDepth.getRegion(runDepth.get(), x, z, 0.0f, 16, 16, 1, 1.0f / 16, 1.0f / 16, 1.0f / 16);
        benchmark::DoNotOptimize(sand[0] + gravel[0] + runDepth[0]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SurfaceRegions);

// One 16-octave 5 x 17 x 5 region, the largest single fill.
static void BM_LimitRegion(benchmark::State& state) {
    TerrainNoises noises(12345);
    auto region = std::make_unique<float[]>(SIZE_3D);
    for (auto _ : state) {
        noises.minLimit.getRegion(region.get(), 12.0f, 0.0f, 20.0f, 5, 17, 5, 684.41f, 684.41f, 684.41f);
        benchmark::DoNotOptimize(region[0]);
    }
    state.SetItemsProcessed(state.iterations() * SIZE_3D * 16);
}
BENCHMARK(BM_LimitRegion);

// Building the eight generators draws every permutation from the seed.
static void BM_BuildTerrainNoises(benchmark::State& state) {
    int seed = 0;
    for (auto _ : state) {
        TerrainNoises noises(seed++);
        benchmark::DoNotOptimize(noises.main.getOctave(0).perm[0]);
    }
}
BENCHMARK(BM_BuildTerrainNoises);

// One octave's 5 x 17 x 5 block by each walk (fastest, by cell, lanes), from
// a step where every sample has its own lattice cell down to one where a
// column meets only one or two. Arguments: walk, y step × 1000.
static void BM_OctaveBlock(benchmark::State& state) {
    Random random(12345);
    const ImprovedNoise noise(&random);
    const auto walk = static_cast<ImprovedNoise::Walk>(state.range(0));
    const float step = static_cast<float>(state.range(1)) / 1000.0f;
    std::vector<float> block(SIZE_3D);
    for (auto _ : state) {
        noise.add(block.data(), 12.0f, 0.0f, 20.0f, 5, 17, 5, step, step, step, 1.0f, walk);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * SIZE_3D);
}
BENCHMARK(BM_OctaveBlock)->ArgsProduct({{0, 1, 2}, {684410, 4278, 535, 267, 134, 21}});
