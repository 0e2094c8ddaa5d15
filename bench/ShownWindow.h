#pragma once

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/AppPlatform.h"
#include "platform/GameGLAttributes.h"

namespace bench {

// A shown window of the given size with a GL compatibility context, as the
// program opens its own, swapping without waiting for the display. Needs a
// display (run under xvfb-run on a headless machine).
class ShownWindow {
public:
    bool open(int width, int height) {
        if (std::getenv("DISPLAY") == nullptr) return false;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        GameGLAttributes::request();
        window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (window != nullptr) context = SDL_GL_CreateContext(window);
        if (context != nullptr) SDL_GL_SetSwapInterval(0);
        return context != nullptr;
    }
    // Opens it, or marks the benchmark skipped when there is no display.
    bool openFor(benchmark::State& state, int width, int height) {
        if (open(width, height)) return true;
        state.SkipWithError("no display for a GL window");
        return false;
    }
    // Frames drawn for platform go to the window as the program puts them
    // there: through its hand-off where it takes them (from another thread,
    // the next frame waiting for it only before its clear).
    void presentFor(AppPlatform& drawnFor) { platform = &drawnFor; }
    ~ShownWindow() {
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void swap() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        AppPlatform::FrameHandOff* handOff = platform != nullptr ? platform->getFrameHandOff() : nullptr;
        if (handOff == nullptr || !handOff->present()) SDL_GL_SwapWindow(window);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    AppPlatform* platform = nullptr;
};

} // namespace bench
