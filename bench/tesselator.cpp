#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "client/renderer/GLBufferPool.h"
#include "client/renderer/MeshBuffer.h"
#include "client/renderer/Tesselator.h"

// 100,000 textured, coloured quads as a dense chunk rebuild writes them
// (uv and colour per vertex, 24 bytes), closed into triangle indices; then
// the same batch uploaded into a mesh. The Tesselator's byte arrays keep
// their capacity between rounds, as the one shared instance does.
namespace {

constexpr int QUADS = 100000;

void tesselateQuads(Tesselator& t) {
    t.begin(QUADS * 4);
    for (int i = 0; i < QUADS; ++i) {
        const float x = static_cast<float>(i & 255);
        const float z = static_cast<float>(i >> 8);
        t.color(0.8f, 0.8f, 0.8f);
        t.vertexUV(x, 1, z, 0.0f, 0.0f);
        t.vertexUV(x, 1, z + 1, 0.0f, 0.0625f);
        t.vertexUV(x + 1, 1, z + 1, 0.0625f, 0.0625f);
        t.vertexUV(x + 1, 1, z, 0.0625f, 0.0f);
    }
}

// A hidden window with a compatibility context on whatever display exists.
class HiddenContext {
public:
    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        window = SDL_CreateWindow("bench", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window != nullptr) context = SDL_GL_CreateContext(window);
        return context != nullptr;
    }
    ~HiddenContext() {
        if (context != nullptr) {
            glBufferPool.trim();
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

} // namespace

static void BM_TesselateQuadsIntoClientMemory(benchmark::State& state) {
    Tesselator t;
    for (auto _ : state) {
        tesselateQuads(t);
        const Tesselator::Batch batch = t.finishBatch();
        benchmark::DoNotOptimize(batch.indices);
        t.clear();
    }
    state.SetItemsProcessed(state.iterations() * QUADS);
}
BENCHMARK(BM_TesselateQuadsIntoClientMemory)->Unit(benchmark::kMillisecond);

static void BM_TesselateAndUploadQuads(benchmark::State& state) {
    HiddenContext context;
    if (!context.open()) {
        state.SkipWithError("no display for a GL context");
        return;
    }
    Tesselator t;
    for (auto _ : state) {
        tesselateQuads(t);
        MeshBuffer mesh = t.end();
        if (!mesh.isValid()) {
            state.SkipWithError("the mesh did not upload");
            break;
        }
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * QUADS);
}
BENCHMARK(BM_TesselateAndUploadQuads)->Unit(benchmark::kMillisecond);
