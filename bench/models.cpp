#include <benchmark/benchmark.h>

#include "client/model/HumanoidModel.h"
#include "client/model/SpiderModel.h"
#include "client/model/ZombieModel.h"
#include "client/renderer/Tesselator.h"
#include "math/Mth.h"

// The per-frame work of a mob's model before any GL call: its pose from the
// animation inputs. A frame with many mobs in view runs this once per mob.
static void BM_ZombieSetupAnim(benchmark::State& state) {
    Mth::init();
    ZombieModel zombie;
    zombie.attackAnim = 0.3f;
    float time = 0.0f;
    for (auto _ : state) {
        zombie.setupAnim(time, 0.8f, time * 2.0f, 15.0f, -10.0f, 0.0625f);
        benchmark::DoNotOptimize(zombie.rightArm.xRot);
        time += 0.05f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ZombieSetupAnim);

static void BM_SpiderSetupAnim(benchmark::State& state) {
    Mth::init();
    SpiderModel spider;
    float time = 0.0f;
    for (auto _ : state) {
        spider.setupAnim(time, 0.8f, 0.0f, 15.0f, -10.0f, 0.0625f);
        benchmark::DoNotOptimize(spider.leg7.zRot);
        time += 0.05f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpiderSetupAnim);

// Turning a humanoid's six parts into vertices, what the first draw of each
// part (and the first after a suspension) costs before the upload.
static void BM_HumanoidVertices(benchmark::State& state) {
    HumanoidModel model;
    Tesselator t;
    for (auto _ : state) {
        t.begin(6 * 24);
        for (const ModelPart* part : model.getParts()) part->compileInto(t, 0.0625f);
        benchmark::DoNotOptimize(t.finishBatch().vertexCount);
        t.clear();
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_HumanoidVertices);
