#pragma once

#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "client/renderer/Font.h"
#include "client/renderer/GLBufferPool.h"
#include "client/renderer/texture/Textures.h"
#include "platform/DesktopAppPlatform.h"
#include "window/support/GLContext.h"

// An 854 × 480 window set up as the frame sets up the HUD and screens: GUI
// space of 427 × 240 units (two pixels each), origin at the top left, y
// down, blending as the application enables it, cleared to black; with the
// generated assets' textures and font.
class GuiDrawTest : public GLContextTest {
protected:
    static constexpr int Scale = 2;
    static constexpr int GuiWidth = 427;
    static constexpr int GuiHeight = 240;

    static std::string assetRoot() {
        const char* dir = std::getenv("CUBESHIRE_BUILD_DIR");
        return std::string(dir ? dir : ".") + "/assets";
    }

    void SetUp() override {
        GLContextTest::SetUp();
        if (HasFatalFailure()) return;
        platform = std::make_unique<DesktopAppPlatform>(assetRoot());
        textures = std::make_unique<Textures>(nullptr, platform.get());
        font = std::make_unique<Font>(platform.get(), nullptr, "font/default8.png", textures.get());
        glViewport(0, 0, gl.width, gl.height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0.0, GuiWidth, GuiHeight, 0.0, -100.0, 100.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glShadeModel(GL_FLAT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    void TearDown() override {
        font.reset();
        textures.reset();  // its GL textures go while the context is there
        glBufferPool.trim();
        GLContextTest::TearDown();
    }

    // The window pixel in the middle of GUI unit (x, y), as 0xRRGGBBAA.
    unsigned at(int x, int y) const { return gl.pixelFromTop(x * Scale + Scale / 2, y * Scale + Scale / 2); }
    static unsigned rgb(unsigned rgba) { return rgba >> 8; }

    std::unique_ptr<DesktopAppPlatform> platform;
    std::unique_ptr<Textures> textures;
    std::unique_ptr<Font> font;
};
