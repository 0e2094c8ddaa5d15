#pragma once

#include <memory>

#include "platform/SharedGLContext.h"

struct SDL_Window;

// A context sharing with the SDL context current on the calling thread,
// made for the same window (it draws only into its own framebuffers).
class SdlSharedGLContext : public SharedGLContext {
public:
    // Null when no SDL context is current or the driver refuses a second one;
    // the calling thread's context stays current either way.
    static std::unique_ptr<SdlSharedGLContext> createForCurrent();
    ~SdlSharedGLContext() override;
    SdlSharedGLContext(const SdlSharedGLContext&) = delete;
    SdlSharedGLContext& operator=(const SdlSharedGLContext&) = delete;

    // Swaps the window of the SDL context current on the calling thread.
    static void swapCurrentWindow();

    bool makeCurrent() override;
    void release() override;

private:
    SdlSharedGLContext(SDL_Window* window, void* context) : window(window), context(context) {}
    SDL_Window* window;
    void* context;
};
