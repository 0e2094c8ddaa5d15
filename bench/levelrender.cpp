#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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

double medianOf(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The main thread's own work of a walking frame at the far render
// distances (option 0: 192 blocks, 1: 128): the cull with the occlusion test
// and the rebuilds, without GL (meshes stay on the CPU). The camera walks a
// circle of 24 blocks around the world's middle, 6 blocks over the ground,
// a quarter block a frame, looking along its way and 10 degrees down, with
// every chunk in reach built before the clock starts. Counters: the medians
// of the cull, its occlusion test and the rebuilds per frame, in µs, and of
// the sections in view the occlusion test left out.
void BM_CullWalking(benchmark::State& state) {
    Level* level = bench::litWorld().level.get();
    Cubeshire game;
    game.options.viewDistance = static_cast<int>(state.range(0));
    const float distance = state.range(0) == 0 ? 192.0f : 128.0f;
    const float cx = 128.5f, cz = 128.5f;
    const float y = static_cast<float>(level->getHeightmap(128, 128)) + 1.62f + 6.0f;
    Player camera;
    camera.level = level;
    game.cameraTarget = &camera;
    LevelRenderer renderer(&game, nullptr);
    renderer.setMeshUpload(keepOnCpu);
    renderer.setLevel(level);
    // The game's projection at 854 × 480 (70 degrees high), near plane 0.05.
    const float f = 1.0f / std::tan(35.0f * 3.14159265f / 180.0f), aspect = 854.0f / 480.0f;
    const float zNear = 0.05f, zFar = distance * 2.0f;
    const float projection[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (zFar + zNear) / (zNear - zFar), -1.0f,
                                  0, 0, 2.0f * zFar * zNear / (zNear - zFar), 0};
    int frame = 0;
    auto place = [&] {
        const float a = static_cast<float>(frame % 600) / 600.0f * 6.2832f;
        camera.x = cx + 24.0f * std::cos(a);
        camera.z = cz + 24.0f * std::sin(a);
        camera.y = y;
        camera.lastTickX = camera.x, camera.lastTickY = camera.y, camera.lastTickZ = camera.z;
        // Facing along the circle: yaw turns with the walk, pitched 10 down.
        const float yaw = a + 3.14159265f, pitch = 10.0f * 3.14159265f / 180.0f;
        const float cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
        const float modelView[16] = {cy, sp * sy, -cp * sy, 0, 0, cp, sp, 0, sy, -sp * cy, cp * cy, 0, 0, 0, 0, 1};
        Frustum view;
        view.calculateFrom(projection, modelView);
        return FrustumCuller(view, camera.x, camera.y, camera.z);
    };
    FrustumCuller culler = place();
    renderer.cullAndSort(&culler, distance, 0.0f);
    while (!renderer.updateDirtyChunks(&camera, false)) {
    }
    std::vector<double> cull, occlusion, rebuild, occluded;
    for (auto _ : state) {
        ++frame;
        culler = place();
        renderer.cullAndSort(&culler, distance, 0.0f);
        const auto t0 = std::chrono::steady_clock::now();
        renderer.updateDirtyChunks(&camera, false);
        const auto t1 = std::chrono::steady_clock::now();
        cull.push_back(renderer.getCullSeconds());
        occlusion.push_back(renderer.getOcclusionSeconds());
        rebuild.push_back(std::chrono::duration<double>(t1 - t0).count());
        occluded.push_back(renderer.getOccludedCount());
    }
    state.counters["cull_us"] = medianOf(cull) * 1e6;
    state.counters["occlusion_us"] = medianOf(occlusion) * 1e6;
    state.counters["rebuild_us"] = medianOf(rebuild) * 1e6;
    state.counters["occluded"] = medianOf(occluded);
    game.cameraTarget = nullptr;
}
BENCHMARK(BM_CullWalking)->Arg(0)->Arg(1)->ArgName("distance")->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
