#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/SkyRenderer.h"
#include "world/entity/MobFactory.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "window/support/PixelDifference.h"

namespace {

constexpr int WIDTH = 854;
constexpr int HEIGHT = 480;
constexpr long long SEED = 20261227;

// What stands in view of the player at the spawn.
enum class Casters { None, MobAhead, BurningMobOnly, PlayerInThirdPerson };

struct ShadowCase {
    std::string name;
    Casters casters;
    bool overlayDrawn; // with the pass left out where nothing casts
};

// A world at the short render distance, drawn on one thread (the far pass's
// second thread may turn near depth ties either way from frame to frame).
class ShadowPassDrawTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)"; }
    void TearDown() override {
        frames.reset();
        gl.close();
    }
    // A fresh world for each case, so no caster of another case is left.
    void place(Casters casters) {
        frames.reset();
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
        frames->game.levelRenderer->culling.far = false;
        frames->game.options.hideGui = true;
        frames->game.options.fancyGraphics = true;
        LocalPlayer* p = frames->player;
        p->yaw = p->prevYaw = 270.0f;
        p->pitch = p->prevPitch = 20.0f;
        frames->game.options.thirdPersonView = casters == Casters::PlayerInThirdPerson;
        if (casters == Casters::MobAhead || casters == Casters::BurningMobOnly) {
            Mob* mob = MobFactory::CreateMob(32, frames->game.level);
            ASSERT_NE(mob, nullptr);
            mob->moveTo(p->x + 4.0f, p->y - 1.0f, p->z, 0.0f, 0.0f);
            mob->lastTickX = mob->x, mob->lastTickY = mob->y, mob->lastTickZ = mob->z;
            if (casters == Casters::BurningMobOnly) mob->fireTicks = 400;
            frames->game.level->addEntity(mob);
        }
        frames->settle();
    }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
};

// The shadow pass is left out of a frame where nothing casts a shadow (a
// burning mob casts none), and whole frames are the same with and without
// leaving it out, byte for byte, whatever stands in view.
TEST_F(ShadowPassDrawTest, APassWithNothingToCastIsLeftOutAndEveryPixelStays) {
    const ShadowCase cases[] = {
        {"nothing in view", Casters::None, false},
        {"a mob ahead", Casters::MobAhead, true},
        {"a burning mob only", Casters::BurningMobOnly, false},
        {"the player seen from behind", Casters::PlayerInThirdPerson, true},
    };
    for (const ShadowCase& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.casters);
        SkyRenderer& sky = *frames->game.gameRenderer->skyRenderer;
        sky.skipWithoutCaster = true;
        frames->frame(0.0f);
        const std::vector<unsigned char> skipped = gl.readPixels(0, 0, WIDTH, HEIGHT);
        EXPECT_EQ(sky.wasShadowOverlayDrawn(), c.overlayDrawn);
        sky.skipWithoutCaster = false;
        frames->frame(0.0f);
        const std::vector<unsigned char> whole = gl.readPixels(0, 0, WIDTH, HEIGHT);
        EXPECT_TRUE(sky.wasShadowOverlayDrawn()) << "the overlay is laid whenever the pass is not left out";
        ASSERT_EQ(skipped.size(), whole.size());
        EXPECT_EQ(PixelDifference::between(skipped, whole).pixels, 0u) << "pixels that differ";
        if (c.casters == Casters::MobAhead) gl.keepScreenshot("shadow-pass-mob.png");
    }
}

} // namespace
