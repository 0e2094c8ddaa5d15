// The program: one desktop platform for the whole run, whose start-up opens
// the window and runs the game until the window is closed.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "platform/AppPlatform_sdl.h"
#include "util/Clock.h"

namespace {
AppPlatform_sdl appPlatform;
} // namespace

int main(int, char**) {
    // Every clock of the game counts from the second the program started.
    getStartedAtSec();
    SDL_SetMainReady();
    return appPlatform.init();
}
