#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/GameRenderer.h"
#include "client/renderer/LevelRenderer.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "window/support/SteadyPlatform.h"

// The frame before may still be copied out of the back buffer into the window
// while the next frame begins: every frame waits for it before it draws
// anything there, the world's too, whose camera, fog and cull go first.
namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr long long SEED = 20261227;
constexpr unsigned char MARKER[3] = {255, 0, 255};

// Notes, each time the renderer waits, whether the back buffer still holds
// what the frame before left there (the marker) all over.
class WatchingPlatform : public framework::SteadyPlatform {
public:
    using framework::SteadyPlatform::SteadyPlatform;
    void waitForPresent() override {
        waits++;
        if (waits == 1) untouchedAtFirstWait = holdsMarker();
    }
    static bool holdsMarker() {
        std::vector<unsigned char> pixels(static_cast<size_t>(WIDTH) * HEIGHT * 4);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (size_t i = 0; i < pixels.size(); i += 4)
            for (int c = 0; c < 3; c++)
                if (std::abs(pixels[i + c] - MARKER[c]) > 1) return false;
        return true;
    }

    int waits = 0;
    bool untouchedAtFirstWait = false;
};

class PresentWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
        frames->settle();
        watching = std::make_unique<WatchingPlatform>(frames->platform.getAssetRoot());
        frames->game.setPlatform(watching.get());
    }
    void TearDown() override {
        frames->game.setPlatform(&frames->platform);
        frames.reset();
        gl.close();
    }

    std::unique_ptr<framework::FrameWorld> frames;
    std::unique_ptr<WatchingPlatform> watching;
    GLContext gl;
};

TEST_F(PresentWaitTest, EveryFrameWaitsBeforeItDrawsIntoTheBackBuffer) {
    struct Case {
        std::string name;
        void (*set)(framework::FrameWorld&);
        bool drawsWorld;
    };
    const Case cases[] = {
        {"a world frame", [](framework::FrameWorld&) {}, true},
        {"a world frame on this thread alone",
         [](framework::FrameWorld& f) { f.game.levelRenderer->culling.far = false; }, true},
        {"a world frame without the HUD", [](framework::FrameWorld& f) { f.game.options.hideGui = true; }, true},
        {"a world frame from behind the player",
         [](framework::FrameWorld& f) { f.game.options.thirdPersonView = true; }, true},
        {"no world ready", [](framework::FrameWorld& f) { f.game.levelGenerated = false; }, false},
    };
    for (const Case& c : cases) {
        c.set(*frames);
        // Twice: the second frame of a view held still takes other ways
        // (the cull's kept result, the far pass resting).
        for (int frame = 0; frame < 2; frame++) {
            glViewport(0, 0, WIDTH, HEIGHT);
            glDisable(GL_SCISSOR_TEST);
            glClearColor(MARKER[0] / 255.0f, MARKER[1] / 255.0f, MARKER[2] / 255.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glFinish();
            watching->waits = 0;
            watching->untouchedAtFirstWait = false;
            frames->frame(0.5f);
            glFinish();
            EXPECT_GE(watching->waits, 1) << c.name << ", frame " << frame;
            EXPECT_TRUE(watching->untouchedAtFirstWait) << c.name << ", frame " << frame;
            // The frame did draw over the marker once it had waited.
            EXPECT_FALSE(WatchingPlatform::holdsMarker()) << c.name << ", frame " << frame;
        }
    }
    frames->game.levelGenerated = true;
}

} // namespace
