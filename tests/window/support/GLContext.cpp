/*
 * Opens a hidden SDL window with a GL context and turns what was drawn into bytes, single pixels
 * or PNG files. Every read goes through readPixels, which takes the back buffer bottom row first;
 * pixelFromTop and saveScreenshot turn that order round. A successful open must come before any
 * read, and close leaves both handles null, so open and the destructor can call it at any time.
 */
#include "window/support/GLContext.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "client/renderer/GLBufferPool.h"
#include "platform/GameGLAttributes.h"

GLContext::~GLContext() { close(); }

bool GLContext::open(int w, int h) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::printf("could not start the video system: %s\n", SDL_GetError());
        return false;
    }
    // The frame buffer the program's own window asks for, with alpha bits
    // besides so that tests can read back what blending left.
    GameGLAttributes::request();
    // SDL applies GL attributes when it creates a window, so this must stay ahead of
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    window = SDL_CreateWindow("gl test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window != nullptr) context = SDL_GL_CreateContext(window);
    if (window == nullptr || context == nullptr) {
        std::printf("could not open a GL context: %s\n", SDL_GetError());
        // Also tidies a half-finished open, where the window exists without a context. The message
        // is printed first, because further SDL calls may replace the error text.
        close();
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    width = w;
    height = h;
    glViewport(0, 0, w, h);
    return true;
}

void GLContext::close() {
    // Spare buffer names belong to this context; the next test's context
    // must not be handed them.
    if (context != nullptr) glBufferPool.trim();
    // The context goes before the window it was made for.
    if (context != nullptr) SDL_GL_DeleteContext(context);
    context = nullptr;
    if (window != nullptr) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    window = nullptr;
}

std::vector<unsigned char> GLContext::readPixels(int x, int y, int w, int h) const {
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

unsigned int GLContext::pixelFromTop(int x, int y) const {
    // Turns a row counted from the top into the GL's count from the bottom: with a height of 480,
    // y = 0 reads row 479.
    const std::vector<unsigned char> p = readPixels(x, height - 1 - y, 1, 1);
    return (static_cast<unsigned int>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

bool GLContext::saveScreenshot(const std::string& path) const {
    const std::vector<unsigned char> rows = readPixels(0, 0, width, height);
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> topFirst(rows.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + (height - 1 - y) * stride, stride, topFirst.data() + y * stride);
    return stbi_write_png(path.c_str(), width, height, 4, topFirst.data(), static_cast<int>(stride)) != 0;
}

bool GLContext::keepScreenshot(const std::string& name) const {
    // The suite runs in the build folder; ctest also names it.
    const char* dir = std::getenv("CUBESHIRE_BUILD_DIR");
    const std::string shots = std::string(dir != nullptr ? dir : ".") + "/window-shots";
    std::error_code error;
    // A failure here is not reported by itself: without the folder the PNG cannot be written, and
    // the save returns false.
    std::filesystem::create_directories(shots, error);
    return saveScreenshot(shots + "/" + name);
}
