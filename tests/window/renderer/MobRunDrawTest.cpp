#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/model/ModelBatch.h"
#include "client/renderer/entity/MobRun.h"
#include "world/entity/Mob.h"
#include "world/entity/MobFactory.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "window/support/PixelDifference.h"

namespace {

constexpr int WIDTH = 854;
constexpr int HEIGHT = 480;
constexpr long long SEED = 20261227;

constexpr int CHICKEN = 10, COW = 11, PIG = 12, SHEEP = 13, ZOMBIE = 32, SKELETON = 34, SPIDER = 35;

// A row of mobs ahead of the player, a few blocks apart, in the open at
// noon: one light for all of them unless a row changes a mob.
struct Row {
    std::string name;
    std::vector<int> kinds; // in the order they join the level
    std::function<void(std::vector<Mob*>&)> change;
    long drawsInRuns;       // batched draws of the frame's mobs
    long drawsOnTheirOwn;   // each mob's models in draws of their own
};

class MobRunDrawTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)"; }
    void TearDown() override {
        MobRun::enabled = true;
        gl.close();
    }

    // The batched draws of one frame, and its pixels.
    long drawFrame(framework::FrameWorld& frames, std::vector<unsigned char>& pixels) {
        const long before = ModelBatch::drawsMade();
        frames.frame(0.0f);
        pixels = gl.readPixels(0, 0, WIDTH, HEIGHT);
        return ModelBatch::drawsMade() - before;
    }

    GLContext gl;
};

// Mobs of one renderer under one light and texture go to the GL in one
// draw; a changed light, a tinted mob, another renderer or a coat draws what
// the run holds first. Held items and a spider's eyes go after the run, in a
// draw for each light and texture, before the next run or a tinted mob. The
// picture is the same either way.
TEST_F(MobRunDrawTest, MobsOfOneKindUnderOneLightShareADrawAndKeepEveryPixel) {
    auto hurtThird = [](std::vector<Mob*>& mobs) { mobs[2]->hurtTime = 5; };
    // Its light still easing from the dark it came out of.
    auto laggingLight = [](std::vector<Mob*>& mobs) { mobs[3]->lightColor = Color4(0.05f, 0.05f, 0.05f, 1.0f); };
    const Row rows[] = {
        {"six cows", {COW, COW, COW, COW, COW, COW}, nullptr, 1, 6},
        {"six zombies", {ZOMBIE, ZOMBIE, ZOMBIE, ZOMBIE, ZOMBIE, ZOMBIE}, nullptr, 1, 6},
        {"three cows and three pigs", {COW, PIG, COW, PIG, COW, PIG}, nullptr, 2, 6},
        // Its parts drawn one by one with their tint: the run is drawn
        // before it and another begins after it.
        {"a hurt cow third of six", {COW, COW, COW, COW, COW, COW}, hurtThird, 2, 5},
        {"a cow out of the dark fourth of six", {COW, COW, COW, COW, COW, COW}, laggingLight, 3, 6},
        {"six sheep", {SHEEP, SHEEP, SHEEP, SHEEP, SHEEP, SHEEP}, nullptr, 1, 6},
        // The first spider is drawn with the blending the frame left on, as
        // when its eyes are drawn at once and turn it off for the rest; the
        // other five in a draw, then all six pairs of eyes in one.
        {"six spiders with their eyes", {SPIDER, SPIDER, SPIDER, SPIDER, SPIDER, SPIDER}, nullptr, 3, 12},
        // The second and the eyes of the two are drawn before the tinted
        // one, whose parts are drawn on their own; the three after it start
        // again.
        {"a hurt spider third of six", {SPIDER, SPIDER, SPIDER, SPIDER, SPIDER, SPIDER}, hurtThird, 5, 10},
        // Its light breaks the run of bodies, and its eyes, lit by that
        // light, go into a draw of their own.
        {"a spider out of the dark fourth of six", {SPIDER, SPIDER, SPIDER, SPIDER, SPIDER, SPIDER}, laggingLight, 6,
         12},
        // Kind by kind: the skeletons' bows after their run, before the
        // spiders'.
        {"spiders and skeletons", {SPIDER, SKELETON, SPIDER, SKELETON, SPIDER, SKELETON}, nullptr, 6, 15},
        // The see-through legs (both sides shown, clear pixels left out)
        // of all six in a draw after the rest of them.
        {"six chickens", {CHICKEN, CHICKEN, CHICKEN, CHICKEN, CHICKEN, CHICKEN}, nullptr, 2, 12},
        // The bones of all six, then their see-through bodies, then their
        // bows with the bows' own texture; on their own, each one's three.
        {"six skeletons with bows", {SKELETON, SKELETON, SKELETON, SKELETON, SKELETON, SKELETON}, nullptr, 3, 18},
        // The two before it and their bows are drawn before the tinted one,
        // whose parts and then bow are drawn on their own; the three after
        // it start again.
        {"a hurt skeleton third of six", {SKELETON, SKELETON, SKELETON, SKELETON, SKELETON, SKELETON}, hurtThird, 7,
         16},
        // Its light breaks the run of bodies in three and its bow goes into
        // a draw of its own after the others' bows.
        {"a skeleton out of the dark fourth of six", {SKELETON, SKELETON, SKELETON, SKELETON, SKELETON, SKELETON},
         laggingLight, 8, 18},
        // Bows of one run drawn after it, before the next kind's run.
        {"skeletons and zombies in turn", {SKELETON, ZOMBIE, SKELETON, ZOMBIE, SKELETON, ZOMBIE}, nullptr, 4, 12},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        framework::FrameWorld frames(SEED, WIDTH, HEIGHT, 2);
        frames.game.levelRenderer->culling.far = false;
        frames.game.options.hideGui = true;
        LocalPlayer* p = frames.player;
        p->yaw = p->prevYaw = 270.0f;
        p->pitch = p->prevPitch = 20.0f;
        std::vector<Mob*> mobs;
        for (size_t i = 0; i < r.kinds.size(); i++) {
            Mob* mob = MobFactory::CreateMob(r.kinds[i], frames.game.level);
            ASSERT_NE(mob, nullptr);
            const float side = (static_cast<float>(i) - 2.5f) * 1.6f;
            mob->moveTo(p->x + 5.0f, p->y - 1.0f, p->z + side, 90.0f, 0.0f);
            mob->lastTickX = mob->x, mob->lastTickY = mob->y, mob->lastTickZ = mob->z;
            frames.game.level->addEntity(mob);
            mobs.push_back(mob);
        }
        frames.settle();
        // The lights eased to rest (a spider's eyes ease its light a second
        // time a frame).
        for (int i = 0; i < 40; i++) frames.frame(0.0f);
        // Both frames from the same state: a frame eases a lagging light.
        std::vector<unsigned char> inRuns, onTheirOwn;
        MobRun::enabled = true;
        if (r.change) r.change(mobs);
        EXPECT_EQ(drawFrame(frames, inRuns), r.drawsInRuns);
        MobRun::enabled = false;
        if (r.change) r.change(mobs);
        EXPECT_EQ(drawFrame(frames, onTheirOwn), r.drawsOnTheirOwn);
        ASSERT_EQ(inRuns.size(), onTheirOwn.size());
        EXPECT_EQ(PixelDifference::between(inRuns, onTheirOwn).pixels, 0u) << "pixels that differ";
        if (r.name == "six chickens") gl.keepScreenshot("mob-run-chickens.png");
    }
}

} // namespace
