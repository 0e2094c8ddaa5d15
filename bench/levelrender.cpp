#include <benchmark/benchmark.h>

#include <memory>
#include <sys/resource.h>
#include <vector>

#include "client/Cubeshire.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/RenderChunk.h"
#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/FrustumCuller.h"
#include "world/entity/player/Player.h"
#include "LitWorld.h"

namespace {

// Meshes stay in client memory: these measure the meshing, not the upload.
void keepOnCpu(MeshBuffer&, const Tesselator::Batch&) {}

// Every render chunk of the 256 × 256 × 128 world (2,048 sections) meshed
// on one core, with the shaded (ambient occlusion) block path.
void BM_MeshWholeWorld(benchmark::State& state) {
    Level* level = bench::litWorld().level.get();
    std::vector<std::unique_ptr<RenderChunk>> chunks;
    for (int x = 0; x < 256; x += 16)
        for (int y = 0; y < 128; y += 16)
            for (int z = 0; z < 256; z += 16) {
                chunks.push_back(std::make_unique<RenderChunk>(level, x, y, z, 16, 0));
                chunks.back()->upload = keepOnCpu;
            }
    long long vertices = 0;
    for (auto _ : state) {
        vertices = 0;
        for (auto& c : chunks) {
            c->setDirty();
            c->rebuild();
            for (int layer = 0; layer < RenderChunk::LAYERS; ++layer) vertices += c->getVertexCount(layer);
        }
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    // The process with the whole world generated, lit and meshed.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_MeshWholeWorld)->Unit(benchmark::kMillisecond);

// One frame's cull and sort of the default grid (9 × 8 × 9) after it was
// built, from mid-world looking north.
void BM_CullAndSort(benchmark::State& state) {
    Level* level = bench::litWorld().level.get();
    Cubeshire game;
    Player camera;
    camera.level = level;
    camera.setPos(128.5f, 80.0f, 128.5f);
    camera.lastTickX = camera.x, camera.lastTickY = camera.y, camera.lastTickZ = camera.z;
    game.cameraTarget = &camera;
    LevelRenderer renderer(&game, nullptr);
    renderer.setMeshUpload(keepOnCpu);
    renderer.setLevel(level);
    Frustum f;
    float projection[16] = {1.0f / 1.778f / 0.7002f, 0, 0, 0, 0, 1.0f / 0.7002f, 0, 0, 0, 0, -1.0f, -1.0f, 0, 0, -0.1f, 0};
    float modelView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    f.calculateFrom(projection, modelView);
    FrustumCuller culler(f, camera.x, camera.y, camera.z);
    renderer.cullAndSort(&culler, 64.0f, 0.0f);
    while (!renderer.updateDirtyChunks(&camera, false)) {
    }
    for (auto _ : state) {
        renderer.cullAndSort(&culler, 64.0f, 0.5f);
        benchmark::DoNotOptimize(renderer.getNearChunks().data());
    }
    state.counters["kept"] = static_cast<double>(renderer.getNearChunks().size() + renderer.getFarChunks().size());
    game.cameraTarget = nullptr;
}
BENCHMARK(BM_CullAndSort)->Unit(benchmark::kMicrosecond);

} // namespace
