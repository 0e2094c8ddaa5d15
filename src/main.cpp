// The program: one desktop platform for the whole run, whose start-up opens
// the window and runs the game until the window is closed.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>

#include "platform/AllocatorSetup.h"
#include "platform/AppPlatform_sdl.h"
#include "platform/HeapTrimmer.h"
#include "util/Clock.h"

namespace {
AppPlatform_sdl appPlatform;
} // namespace

int main(int, char**) {
    // Before the window, the sound and the GL start their threads.
    AllocatorSetup::apply();
    // Freed pages go back to the system while the game runs.
    HeapTrimmer heapTrimmer;
    // Every clock of the game counts from the second the program started.
    getStartedAtSec();
    // What the game prints is a log: each line goes out as it is written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    SDL_SetMainReady();
    return appPlatform.init();
}
