#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/SharedGLContext.h"

struct SDL_Window;

// Puts each finished frame in the window from a thread of its own, with a
// context of its own current on the same window, while the thread that drew
// it goes on with the next one's work (events, ticks, the cull) and waits
// only before it draws into the back buffer again. A software GL spends a
// swap waiting for its last picture to be drawn and copying it out.
class FramePresenter {
public:
    FramePresenter() = default;
    // Puts the frame in hand in the window and ends the thread.
    ~FramePresenter();
    FramePresenter(const FramePresenter&) = delete;
    FramePresenter& operator=(const FramePresenter&) = delete;

    // Starts the thread with the context current on it, a context sharing
    // the one current on the calling thread, swapping with the given swap
    // interval (1: in step with the display, where the driver offers it);
    // false (and every frame swapped on the calling thread) without one or
    // where it cannot be made current.
    bool start(SDL_Window* window, std::unique_ptr<SharedGLContext> context, int swapInterval = 1);
    bool isRunning() const { return thread.joinable(); }
    // Hands the frame drawn so far on the calling thread over to be put in
    // the window, after the one before it; swaps it there and then when no
    // thread runs.
    void present();
    // Returns once the frame handed over last is in the window, so the back
    // buffer may be drawn into again; at once when none is out.
    void waitForPresent();
    // Puts the frame in hand in the window and ends the thread; frames are
    // then swapped on the calling thread.
    void stop();

private:
    void loop();
    // The display is gone under the thread: no one waits for it again.
    void abandon();
    // Whether it is gone (ending the game there when the display watch
    // noted why).
    bool isLost();

    SDL_Window* window = nullptr;
    std::unique_ptr<SharedGLContext> context;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    void* fence = nullptr; // after the frame handed over
    bool pending = false;  // a frame is handed over and not yet in the window
    bool quit = false;
    bool lost = false;     // the thread met the display's loss and stopped
    int startState = 0;    // 0 starting, 1 current, -1 refused
    int interval = 1;
};
