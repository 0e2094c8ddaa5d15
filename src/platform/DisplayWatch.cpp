#include "platform/DisplayWatch.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {
unsigned long watchedWindow = 0;
std::function<bool()> saveWorld;
std::atomic<std::thread::id> endingThread{};

// Saves, says so and ends the process without its exit path. The thread
// that meets the loss first does it, right there: X calls come between
// frames, while drawing and where a screen changes, never amid a change to
// the world, so the world is whole to save.
[[noreturn]] void endGame(const char* why) {
    const std::thread::id me = std::this_thread::get_id();
    std::thread::id none{};
    if (!endingThread.compare_exchange_strong(none, me)) {
        // The save itself met the dead display: no second try.
        if (none == me) _exit(DisplayWatch::DISPLAY_LOST);
        // Another thread's call: the one saving ends the process.
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
    std::printf("display lost (%s): ending\n", why);
    std::fflush(stdout);
    const bool saved = saveWorld && saveWorld();
    std::printf(saved ? "the open world is saved\n" : "no world was open\n");
    std::fflush(stdout);
    _exit(DisplayWatch::DISPLAY_LOST);
}

// Called for every protocol error that no one else catches. One that names
// the game's own window as gone ends the game before the failed call's
// caller goes on with what it did not get; the others are reported and the
// game goes on.
int onError(Display*, XErrorEvent* error) {
    const bool aboutWindow = error->resourceid == watchedWindow;
    const bool windowGone = error->error_code == BadWindow || error->error_code == BadDrawable ||
                            error->error_code >= 128; // an extension's, the GL's "bad drawable"
    if (aboutWindow && windowGone) endGame("the window was destroyed");
    std::printf("X error %d on request %d.%d ignored\n", error->error_code, error->request_code, error->minor_code);
    return 0;
}

// The connection is dead; the X library would end the process once this
// returned, so it never does.
int onConnectionLost(Display*) {
    endGame("the connection to the X server was lost");
}
} // namespace

void DisplayWatch::install(void* sdlWindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) || info.subsystem != SDL_SYSWM_X11) return;
    watchedWindow = info.info.x11.window;
    XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
}

void DisplayWatch::setSave(std::function<bool()> save) {
    saveWorld = std::move(save);
}
