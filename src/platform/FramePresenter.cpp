#include "platform/FramePresenter.h"

#include <epoxy/gl.h>
#include <SDL2/SDL.h>

#include "platform/DisplayWatch.h"

FramePresenter::~FramePresenter() { stop(); }

bool FramePresenter::start(SDL_Window* shown, std::unique_ptr<SharedGLContext> made, int swapInterval) {
    window = shown;
    interval = swapInterval;
    if (thread.joinable() || made == nullptr || shown == nullptr) return false;
    context = std::move(made);
    startState = 0;
    quit = false;
    lost = false;
    thread = std::thread(&FramePresenter::loop, this);
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return startState != 0; });
    if (startState > 0) return true;
    lock.unlock();
    thread.join();
    context.reset();
    return false;
}

void FramePresenter::stop() {
    if (!thread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A thread stopped by a lost display never comes back to be joined.
        if (lost) {
            thread.detach();
            return;
        }
        quit = true;
    }
    changed.notify_all();
    thread.join();
    context.reset();
}

void FramePresenter::present() {
    if (isLost()) return;
    if (!thread.joinable()) {
        if (window != nullptr) SDL_GL_SwapWindow(window);
        return;
    }
    waitForPresent();
    // The other context waits for this one's frame to be drawn through a
    // fence: a context's swap waits only for its own work.
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (lost) {
            glDeleteSync(drawn);
            return;
        }
        fence = drawn;
        pending = true;
    }
    changed.notify_all();
}

void FramePresenter::waitForPresent() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return !pending; });
    const bool gone = lost;
    lock.unlock();
    // The drawing thread waits here between frames or before it draws, never
    // amid a change to the world: it ends the game when the display is gone.
    if (gone) DisplayWatch::endIfLostElsewhere();
}

bool FramePresenter::isLost() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!lost) return false;
    }
    DisplayWatch::endIfLostElsewhere();
    return true;
}

void FramePresenter::abandon() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        lost = true;
        pending = false;
    }
    changed.notify_all();
}

void FramePresenter::loop() {
    const bool current = context->makeCurrent();
    // As the window's own context swaps.
    if (current) SDL_GL_SetSwapInterval(interval);
    DisplayWatch::leaveSaveToOthers([this] { abandon(); });
    {
        std::lock_guard<std::mutex> lock(mutex);
        startState = current ? 1 : -1;
    }
    changed.notify_all();
    if (!current) return;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return pending || quit; });
        if (!pending) break;
        GLsync drawn = static_cast<GLsync>(fence);
        fence = nullptr;
        lock.unlock();
        glClientWaitSync(drawn, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(drawn);
        SDL_GL_SwapWindow(window);
        lock.lock();
        // Gone under the swap: no more X calls from here.
        if (lost) return;
        pending = false;
        changed.notify_all();
    }
    lock.unlock();
    context->release();
}
