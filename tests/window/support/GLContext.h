#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AppPlatform.h"

struct SDL_Window;

// A hidden window with a compatibility GL context, current on this thread,
// for tests that draw with the renderer's classes and read the pixels back.
class GLContext {
public:
    GLContext() = default;
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;
    ~GLContext();

    // False (with the reason printed) when no display or context is there.
    // The size is the game's window unless asked otherwise.
    bool open(int width = AppPlatform::DEFAULT_SCREEN_WIDTH, int height = AppPlatform::DEFAULT_SCREEN_HEIGHT);
    void close();

    // RGBA bytes of the back buffer's rectangle, bottom row first as the GL
    // reads them; (x, y) is the lower left corner.
    std::vector<unsigned char> readPixels(int x, int y, int w, int h) const;
    // One pixel as 0xRRGGBBAA, y counted from the top like a screenshot.
    unsigned int pixelFromTop(int x, int y) const;
    // The whole back buffer as a PNG, top row first like a screenshot;
    // false when it could not be written.
    bool saveScreenshot(const std::string& path) const;
    // Keeps the picture as window-shots/<name> in the build folder, where a
    // person looks at what the window tests drew.
    bool keepScreenshot(const std::string& name) const;

    int width = 0;
    int height = 0;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

// A fixture whose tests each run with a fresh, current context. A context
// that cannot open fails the test: these tests run under xvfb-run, where it
// always can, and a skip would hide a broken set-up.
class GLContextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.open()) << "no GL context (run under xvfb-run)"; }
    void TearDown() override { gl.close(); }

    GLContext gl;
};
