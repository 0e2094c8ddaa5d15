#pragma once

#include <epoxy/gl.h>

#include "client/renderer/GLBufferPool.h"
#include "window/support/GLContext.h"

// A GL context set up for flat 2-D drawing in window pixels (origin at the
// top left, y down, as pixelFromTop reads them), cleared to blue, with the
// vertex array on as the game's start-up leaves it. The shared buffer pool
// gives its names back before the context goes.
class PixelDrawTest : public GLContextTest {
protected:
    static constexpr unsigned CLEAR = 0x0000FFFFu;
    static constexpr unsigned RED = 0xFF0000FFu;
    static constexpr unsigned GREEN = 0x00FF00FFu;

    void SetUp() override {
        GLContextTest::SetUp();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, gl.width, gl.height, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_TEXTURE_2D);
        glEnableClientState(GL_VERTEX_ARRAY);
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        glBufferPool.trim();
        GLContextTest::TearDown();
    }
};
