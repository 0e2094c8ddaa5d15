/*
 * Makes a second context for the caller's current window and wraps it for use on another thread.
 * Creation has to run on the thread where the first context is current, since SDL shares with
 * whichever context is current there. The window is only borrowed, while the context is deleted
 * with the object.
 */
#include "platform/SdlSharedGLContext.h"

#include <SDL2/SDL.h>

std::unique_ptr<SdlSharedGLContext> SdlSharedGLContext::createForCurrent() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    if (window == nullptr || current == nullptr) return nullptr;
    // The sharing attribute is global to SDL: keep the caller's value.
    int sharing = 0;
    SDL_GL_GetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, &sharing);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext made = SDL_GL_CreateContext(window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, sharing);
    // Making a context makes it current: give the caller its own back.
    SDL_GL_MakeCurrent(window, current);
    if (made == nullptr) return nullptr;
    return std::unique_ptr<SdlSharedGLContext>(new SdlSharedGLContext(window, made));
}

SdlSharedGLContext::~SdlSharedGLContext() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
}

void SdlSharedGLContext::swapCurrentWindow() {
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_GL_SwapWindow(window);
}

bool SdlSharedGLContext::makeCurrent() {
    return SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context)) == 0;
}

// Binding no context detaches the calling thread's current one, which leaves this context free for
// another thread.
void SdlSharedGLContext::release() {
    SDL_GL_MakeCurrent(window, nullptr);
}
