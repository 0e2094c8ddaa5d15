#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/DrawTurns.h"
#include "client/renderer/LevelRenderer.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "window/support/PixelDifference.h"

namespace {

constexpr int WIDTH = AppPlatform::DEFAULT_SCREEN_WIDTH;
constexpr int HEIGHT = AppPlatform::DEFAULT_SCREEN_HEIGHT;
// An ocean beside the spawn, to the horizon.
constexpr long long SEED = 12345;

// The blended water drawn while the far pass's threads may still be drawing
// their chunks leaves every pixel as the water drawn once they have handed
// them over does: it goes to the GL after those chunks either way, the water
// of the far chunks over their ground. With the sea's tops drawn as cells
// the water alone is more than a batch may hold, so this thread flushes in
// the middle of it, and that flush must wait for the other threads' hand-
// overs. Fixed shares and thread counts keep each frame's split between the
// threads the same.
class WaterBesideDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        // The far distance: from high above, the whole world's sea is in view.
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 0);
        frames->game.options.hideGui = true;
        LevelRenderer& levels = *frames->game.levelRenderer;
        levels.culling.far = true;
        // Frames of a view held still split the same chunks between the
        // threads only while no depth picture leaves some out between them.
        levels.culling.depth = false;
        frames->settle();
    }
    void TearDown() override {
        frames.reset();
        gl.close();
    }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
};

TEST_F(WaterBesideDrawTest, WaterDrawnBesideTheFarThreadsKeepsEveryPixel) {
    struct Look {
        std::string name;
        float yaw, pitch;
        float raise; // the eye above the spawn
    };
    const Look looks[] = {
        {"shore-0", 0.0f, 10.0f, 0.0f},
        {"shore-90", 90.0f, 10.0f, 0.0f},
        {"shore-180", 180.0f, 10.0f, 0.0f},
        {"shore-270", 270.0f, 10.0f, 0.0f},
        {"high-over", 270.0f, 35.0f, 30.0f},
        // The sea's cells seen from here are more than a batch holds.
        {"from-above", 270.0f, 89.0f, 110.0f},
    };
    struct Way {
        bool merge;
        double share;
        int threads;
    };
    // One drawing thread beside this one: with more, their own flushes of
    // full batches reach the GL in either order, and where chunks of two of
    // them tie in depth a few pixels fall either way from frame to frame,
    // with or without the water beside them.
    const Way ways[] = {{true, 0.5, 2}, {true, 1.0, 2}, {true, 1.95, 2}, {false, 0.5, 2}, {false, 1.6, 2}};
    LevelRenderer& levels = *frames->game.levelRenderer;
    const float sx = frames->player->x, sy = frames->player->y, sz = frames->player->z;
    int handedOver = 0, pastABatch = 0;
    for (const Look& l : looks) {
        frames->placeAt(sx, sy + l.raise, sz, l.yaw, l.pitch);
        for (const Way& w : ways) {
            SCOPED_TRACE(l.name + (w.merge ? ", joined" : ", cells") + ", share " + std::to_string(w.share) +
                         ", threads " + std::to_string(w.threads));
            levels.culling.merge = w.merge;
            levels.culling.farShare = w.share;
            levels.culling.farThreads = w.threads;
            levels.culling.beside = false;
            frames->frame(0.0f);
            const std::vector<unsigned char> after = gl.readPixels(0, 0, WIDTH, HEIGHT);
            const long elsewhere = levels.getQuadsDrawnElsewhere();
            const long own = levels.getQuadsDrawn() - elsewhere;
            levels.culling.beside = true;
            frames->frame(0.0f);
            const std::vector<unsigned char> beside = gl.readPixels(0, 0, WIDTH, HEIGHT);
            ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            EXPECT_EQ(levels.getQuadsDrawnElsewhere(), elsewhere) << "the same split";
            if (elsewhere > 0) ++handedOver;
            if (elsewhere > 0 && own > DrawTurns::FLUSH_QUADS) ++pastABatch;
            ASSERT_EQ(beside.size(), after.size());
            const PixelDifference diff = PixelDifference::between(beside, after);
            EXPECT_EQ(diff.pixels, 0u) << "pixels that differ";
            if (diff.pixels != 0) gl.keepScreenshot("water-beside-" + l.name + "-differs.png");
        }
        gl.keepScreenshot("water-beside-" + l.name + ".png");
    }
    levels.culling.merge = true;
    levels.culling.farShare = -1.0;
    levels.culling.farThreads = CullingSwitches().farThreads;
    // The comparison means something only where chunks were handed over,
    // and the flush in the middle of the water can happen only where this
    // thread drew more than a batch holds (from above, the water alone is).
    EXPECT_GE(handedOver, 25);
    EXPECT_GE(pastABatch, 2);
}

} // namespace
