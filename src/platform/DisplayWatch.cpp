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
// Met by a thread that leaves the save to others: why, for the next thread
// that may save to end the game with.
std::atomic<const char*> lostElsewhere{nullptr};
thread_local bool savesHere = true;
thread_local std::function<void()> releaseHere;
// How long a thread that leaves the save to others, stopped inside the X
// library by a dead connection, waits for one that may save before it saves
// itself: the others are then held in X calls, which come only where the
// world is whole.
constexpr auto CLAIM_WAIT = std::chrono::seconds(2);

// Saves, says so and ends the process without its exit path. The thread
// that meets the loss first does it, right there: X calls come between
// frames, while drawing and where a screen changes, never amid a change to
// the world, so the world is whole to save. A thread whose calls may come
// amid one leaves it to the others.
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

// On a thread that leaves the save to others: the loss is noted for them and
// no one waits on this thread any more.
void noteLossElsewhere(const char* why) {
    const char* none = nullptr;
    lostElsewhere.compare_exchange_strong(none, why);
    if (releaseHere) releaseHere();
}

// Called for every protocol error that no one else catches. One that names
// the game's own window as gone ends the game before the failed call's
// caller goes on with what it did not get; the others are reported and the
// game goes on.
int onError(Display*, XErrorEvent* error) {
    const bool aboutWindow = error->resourceid == watchedWindow;
    const bool windowGone = error->error_code == BadWindow || error->error_code == BadDrawable ||
                            error->error_code >= 128; // an extension's, the GL's "bad drawable"
    if (aboutWindow && windowGone) {
        // This call may come amid a change to the world: the thread goes on
        // and the next thread that may save ends the game.
        if (!savesHere) {
            noteLossElsewhere("the window was destroyed");
            return 0;
        }
        endGame("the window was destroyed");
    }
    std::printf("X error %d on request %d.%d ignored\n", error->error_code, error->request_code, error->minor_code);
    return 0;
}

// The connection is dead; the X library would end the process once this
// returned, so it never does.
int onConnectionLost(Display*) {
    const char* why = "the connection to the X server was lost";
    if (!savesHere) {
        // The X library holds the display for this thread from now on, so
        // the others meet the loss only here or where they wait on this one.
        noteLossElsewhere(why);
        const auto until = std::chrono::steady_clock::now() + CLAIM_WAIT;
        while (endingThread.load() == std::thread::id{} && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    endGame(why);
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

void DisplayWatch::endIfLostElsewhere() {
    if (const char* why = lostElsewhere.load()) endGame(why);
}

void DisplayWatch::leaveSaveToOthers(std::function<void()> release) {
    savesHere = false;
    releaseHere = std::move(release);
}
