/*
 * Draws a lit level in a hidden window and reports frames per second and meshes per frame for one
 * view distance per run. The window comes first, since the renderer and texture need a current GL
 * context. One lambda draws both the warm-up and the timed frames, so the two follow the same
 * path.
 */
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <memory>

#include "client/Cubeshire.h"
#include "client/renderer/GLBufferPool.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/FrustumCuller.h"
#include "world/entity/player/Player.h"
#include "LitWorld.h"
#include "window/support/NoiseTexture.h"
#include "window/support/WorldView.h"

// Frames per second of the level passes alone (opaque, cut-out and leaf
// layers, the far chunks with fog, then water) at 854 × 480 in a window of
// whatever GL the display offers (Mesa's software renderer under Xvfb), from
// mid-world turning on the spot, one run per render-distance option. Needs a
// display: run under xvfb-run.
namespace {

constexpr int WIDTH = 854, HEIGHT = 480;
// Indexed by the view distance option, farthest first: option 0 gives 192, option 3 gives 32.
const float RENDER_DISTANCE[4] = {192.0f, 128.0f, 64.0f, 32.0f};

// A hidden window with a compatibility context, current while it lives.
struct Window {
    // Any failure leaves context null, which is the one thing the caller has to test.
    Window() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window = SDL_CreateWindow("level frames", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window != nullptr) context = SDL_GL_CreateContext(window);
        // Without this, buffer swaps could wait for the display refresh and cap the frame rate.
        if (context != nullptr) SDL_GL_SetSwapInterval(0);
    }
    // Pooled buffers are released while their context still exists, then the context goes before
    // its window.
    ~Window() {
        if (context != nullptr) {
            glBufferPool.trim();
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

void BM_LevelFrames(benchmark::State& state) {
    const int option = static_cast<int>(state.range(0));
    Level* level = bench::litWorld().level.get();
    // Declared before the game and renderer so that it is destroyed after them, even on an early
    // exit.
    Window window;
    if (window.context == nullptr) {
        state.SkipWithError("no GL window (run under xvfb-run)");
        return;
    }
    Cubeshire game;
    game.options.viewDistance = option;
    Player camera;
    camera.level = level;
    camera.setPos(128.5f, static_cast<float>(level->getHeightmap(128, 128)) + 1.62f, 128.5f);
    // Matching last-tick and current positions keep the camera still under any interpolation
    // between ticks.
    camera.lastTickX = camera.x, camera.lastTickY = camera.y, camera.lastTickZ = camera.z;
    game.cameraTarget = &camera;
    auto renderer = std::make_unique<LevelRenderer>(&game, nullptr);
    renderer->setLevel(level);
    const GLuint texture = makeNoiseTexture();
    const float distance = RENDER_DISTANCE[option];
    const float sky[3] = {0.5f, 0.7f, 1.0f};
    setUpWorldView(WIDTH, HEIGHT, distance * 2.0, distance * 0.25f, distance, sky);

    float yaw = 0.0f;
    auto frame = [&] {
        glLoadIdentity();
        glRotatef(10.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(yaw, 0.0f, 1.0f, 0.0f);
        // The frustum has to follow the rotations and precede the culler, or culling would use the
        // previous frame's direction.
        Frustum::frustum.calculateFrustum();
        FrustumCuller culler(Frustum::frustum, camera.x, camera.y, camera.z);
        renderer->cullAndSort(&culler, distance, 0.0f);
        renderer->updateDirtyChunks(&camera, false);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        int drawn = renderer->renderChunks(0, 0.0f, false);
        drawn += renderer->renderChunks(1, 0.0f, false);
        drawn += renderer->renderChunks(3, 0.0f, false);
        drawn += renderer->renderFarChunks(0.0f);
        drawn += renderer->renderChunks(2, 0.0f, false);
        SDL_GL_SwapWindow(window.window);
        yaw += 3.0f;
        return drawn;
    };
    // Everything in reach is meshed before the clock starts.
    while (!renderer->updateDirtyChunks(&camera, false)) {
    }
    // At 3 degrees a frame, 120 frames make one full turn, so every direction has been drawn once
    // before timing begins.
    for (int i = 0; i < 120; ++i) frame();
    // Waits for the queued warm-up drawing, which would otherwise spill into the timed loop.
    glFinish();
    long long meshes = 0;
    for (auto _ : state) meshes += frame();
    glFinish();
    // A rate counter is divided by elapsed time, which is wall time here because of UseRealTime:
    // 600 frames in 3 seconds show as 200.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["meshes_per_frame"] = static_cast<double>(meshes) / static_cast<double>(state.iterations());
    renderer.reset();
    glDeleteTextures(1, &texture);
    // The camera is destroyed before the game, so the game must not keep pointing at it.
    game.cameraTarget = nullptr;
}
BENCHMARK(BM_LevelFrames)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
