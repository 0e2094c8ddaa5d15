#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <malloc.h>

#include <cstddef>
#include <string>
#include <unistd.h>

#include "ShownWindow.h"
#include "client/Cubeshire.h"
#include "client/gui/Screen.h"
#include "client/renderer/DepthComposite.h"
#include "client/renderer/GLBufferPool.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/OffscreenTarget.h"
#include "client/renderer/RenderChunk.h"
#include "client/renderer/texture/Textures.h"
#include "platform/DesktopAppPlatform.h"
#include "world/entity/player/Player.h"
#include "world/level/chunk/LevelChunk.h"
#include "LitWorld.h"

// The memory some parts of the game keep, read as the bytes the C library's
// allocator has handed out (and not had back) around the part's work: what a
// software GL keeps for it counts too, since it allocates from the same heap.
namespace {

double heapInUseMB() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// The program that lays the far pass's picture into the window: loaded and
// drawn once in a fresh window.
void BM_DepthCompositeHeap(benchmark::State& state) {
    bench::ShownWindow window;
    if (!window.openFor(state, 64, 64)) return;
    double kept = 0.0;
    for (auto _ : state) {
        const double before = heapInUseMB();
        DepthComposite composite;
        OffscreenTarget target;
        if (!composite.ready() || !target.bind(64, 64)) {
            state.SkipWithError("the GL has no way to lay a picture in");
            return;
        }
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        OffscreenTarget::unbind();
        composite.draw(target.getColourTexture(), target.getDepthTexture());
        glFinish();
        kept = heapInUseMB() - before;
        target.destroy();
        composite.destroy();
    }
    state.counters["heap_MB"] = kept;
}
BENCHMARK(BM_DepthCompositeHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

// The generated assets beside the benchmark's folder.
std::string assetFolder() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) return "assets";
    std::string exe(path, static_cast<size_t>(length));
    exe = exe.substr(0, exe.rfind('/'));
    return exe.substr(0, exe.rfind('/')) + "/assets";
}

// The images the title menu and play load, as the texture cache holds them
// in play: decoded pixels and the GL's copies. Argument 0: every image kept
// decoded, the menu background's textures too; 1: as the game keeps them,
// only the images whose pixels are read keep theirs and the menu background
// is given back on entering the world.
void BM_TextureCacheHeapInPlay(benchmark::State& state) {
    bench::ShownWindow window;
    if (!window.openFor(state, 64, 64)) return;
    const bool asInPlay = state.range(0) == 1;
    DesktopAppPlatform platform(assetFolder());
    double kept = 0.0;
    for (auto _ : state) {
        const double before = heapInUseMB();
        Textures cache(nullptr, &platform);
        const auto load = [&](const char* name) {
            if (asInPlay) cache.loadAndBindTexture(name);
            else cache.loadAndGetTextureData(name);
        };
        for (const char* face : Screen::_panorama_images) {
            if (asInPlay) cache.loadTexture(face, true, true);
            else cache.loadAndGetTextureData(face);
        }
        for (const char* bound : {"gui/spritesheet.png", "gui/title.png", "gui/gui.png", "gui/icons.png",
                                  "gui/touchgui.png", "particles.png", "terrain-atlas.tga"})
            load(bound);
        for (const char* read : {"environment/clouds.png", "items-opaque.png", "font/default8.png"})
            cache.loadAndGetTextureData(read);
        if (asInPlay) Screen::releaseMenuBackground(cache);
        glFinish();
        kept = heapInUseMB() - before;
        if (cache.findTextureData("terrain-atlas.tga") == nullptr ||
            cache.findTextureData("terrain-atlas.tga")->width == 0) {
            state.SkipWithError("the game's images are not beside the benchmarks");
            return;
        }
    }
    state.counters["heap_MB"] = kept;
}
BENCHMARK(BM_TextureCacheHeapInPlay)->Arg(0)->Arg(1)->ArgName("asInPlay")->Iterations(1)->Unit(benchmark::kMillisecond);

// A generated world with its light settled, every chunk made: the level's
// own heap. With everyChunkHolds:1 every chunk takes its block light bytes,
// as each did before a dark chunk held none. One case a process: a second
// world made in the same process does not show its own figure.
void BM_LitWorldHeap(benchmark::State& state) {
    bench::litWorld(); // sets the tile tables up
    double kept = 0.0;
    int holding = 0;
    for (auto _ : state) {
        const double before = heapInUseMB();
        testworld::GeneratedLevel world(12345);
        world.forceAll();
        world.settleLight();
        holding = 0;
        for (int i = 0; i < 256; i++) {
            LevelChunk* chunk = world.level->getChunk(i >> 4, i & 15);
            if (state.range(0) != 0) chunk->blockLight.writableBytes();
            holding += chunk->blockLight.holdsBytes();
        }
        kept = heapInUseMB() - before;
    }
    state.counters["heap_MB"] = kept;
    state.counters["chunks_holding_block_light"] = holding;
}
BENCHMARK(BM_LitWorldHeap)->Arg(0)->Arg(1)->ArgName("everyChunkHolds")->Iterations(1)->Unit(benchmark::kMillisecond);

// Meshes stay with no GL: this is the grid and what a build keeps per chunk.
void keepNothing(MeshBuffer&, const Tesselator::Batch&) {}

// The level renderer's grid of render chunks at a render distance (option
// 0 far … 2 short), made and every chunk built over the generated world,
// from mid-world.
void BM_RenderChunkGridHeap(benchmark::State& state) {
    Level* level = bench::litWorld().level.get();
    Player camera;
    camera.level = level;
    camera.setPos(128.5f, 80.0f, 128.5f);
    double kept = 0.0;
    size_t chunks = 0;
    for (auto _ : state) {
        Cubeshire game;
        game.options.viewDistance = static_cast<int>(state.range(0));
        game.cameraTarget = &camera;
        const double before = heapInUseMB();
        {
            LevelRenderer renderer(&game, nullptr);
            renderer.setMeshUpload(keepNothing);
            renderer.setLevel(level);
            while (!renderer.updateDirtyChunks(&camera, false)) {
            }
            chunks = renderer.getChunkCount();
            kept = heapInUseMB() - before;
            renderer.setLevel(nullptr);
        }
        game.cameraTarget = nullptr;
    }
    state.counters["heap_MB"] = kept;
    state.counters["chunks"] = static_cast<double>(chunks);
    state.counters["bytes_per_chunk"] = chunks != 0 ? kept * 1024.0 * 1024.0 / static_cast<double>(chunks) : 0.0;
}
BENCHMARK(BM_RenderChunkGridHeap)->Arg(0)->Arg(1)->Arg(2)->ArgName("distance")->Iterations(1)->Unit(benchmark::kMillisecond);

// The same grid with its meshes uploaded to the GL of a shown window (a
// software GL keeps them in the process's heap): the grid's figure above
// plus the meshes', with corners kept as integers where they can be (1) and
// every mesh's as floats (0), side by side.
void BM_RenderChunkGridWithMeshesHeap(benchmark::State& state) {
    bench::ShownWindow window;
    if (!window.openFor(state, 64, 64)) return;
    Level* level = bench::litWorld().level.get();
    Player camera;
    camera.level = level;
    camera.setPos(128.5f, 80.0f, 128.5f);
    double kept = 0.0;
    long long vertices = 0;
    for (auto _ : state) {
        Cubeshire game;
        game.options.viewDistance = static_cast<int>(state.range(0));
        game.cameraTarget = &camera;
        RenderChunk::shortPositions = state.range(1) != 0;
        const double before = heapInUseMB();
        {
            LevelRenderer renderer(&game, nullptr);
            renderer.setLevel(level);
            while (!renderer.updateDirtyChunks(&camera, false)) {
            }
            glFinish();
            kept = heapInUseMB() - before;
            vertices = 0;
            for (int i = 0; i < renderer.getChunkCount(); ++i)
                for (int layer = 0; layer < RenderChunk::LAYERS; ++layer)
                    vertices += renderer.getChunk(i)->getVertexCount(layer);
            renderer.setLevel(nullptr);
        }
        glBufferPool.trim();
        RenderChunk::shortPositions = true;
        game.cameraTarget = nullptr;
    }
    state.counters["heap_MB"] = kept;
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_RenderChunkGridWithMeshesHeap)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->ArgNames({"distance", "integers"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
