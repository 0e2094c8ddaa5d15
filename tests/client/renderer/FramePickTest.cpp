/*
 * Checks how FramePick settles what the player points at. The first tests take the plain rules on
 * their own: how far a pick reaches, and which face a fallback pick gets. The world tests then
 * pass resolve a block hit, or none, together with a look direction, and see whether it keeps that
 * hit, swaps it for an entity or falls back to the ground below. Pigs placed along +x from the eye
 * serve as targets.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/renderer/FramePick.h"
#include "client/support/ModeWorld.h"
#include "world/entity/animal/Pig.h"

namespace {

struct ReachCase {
    std::string name;
    bool creative, thirdPerson;
    float cameraDistance, hitDistance, ray, entity;
};

TEST(FramePickTest, ReachByModeAndHit) {
    // Survival caps the hit distance at 3, and a negative distance means nothing was hit. The
    // camera distance is added to the result and may pass the cap: 1.0 + 2.5 = 3.5.
    const ReachCase cases[] = {
        {"creative reaches far whatever the hit", true, false, 0.0f, 2.0f, 12.0f, 7.0f},
        {"survival, block at 2", false, false, 0.0f, 2.0f, 2.0f, 2.0f},
        {"survival, block at 4.5 is capped at 3", false, false, 0.0f, 4.5f, 3.0f, 3.0f},
        {"survival, nothing hit takes the range, capped", false, false, 0.0f, -1.0f, 3.0f, 3.0f},
        {"third person adds the camera distance", false, true, 2.5f, 1.0f, 3.5f, 3.5f},
    };
    for (const ReachCase& c : cases) {
        FramePick::Inputs in;
        in.creative = c.creative;
        in.thirdPerson = c.thirdPerson;
        in.cameraDistance = c.cameraDistance;
        const FramePick::Reach r = FramePick::reach(c.hitDistance, in);
        EXPECT_FLOAT_EQ(r.ray, c.ray) << c.name;
        EXPECT_FLOAT_EQ(r.entity, c.entity) << c.name;
    }
}

TEST(FramePickTest, FallbackFaceFollowsTheLook) {
    // Only x and z count, even where y is by far the largest. The larger of the two picks the axis
    // and its sign the face; with both at zero the answer is 3.
    const struct {
        const char* name;
        Vec3 direction;
        int face;
    } cases[] = {
        {"towards +x", Vec3(0.3f, -0.9f, 0.1f), 5},
        {"towards -x", Vec3(-0.3f, -0.9f, 0.1f), 4},
        {"towards +z", Vec3(0.1f, -0.9f, 0.3f), 3},
        {"towards -z", Vec3(0.1f, -0.9f, -0.3f), 2},
        {"straight down counts as +z", Vec3(0.0f, -1.0f, 0.0f), 3},
    };
    for (const auto& c : cases) EXPECT_EQ(FramePick::fallbackFace(c.direction), c.face) << c.name;
}

class FramePickWorldTest : public ModeWorldTest {
protected:
    // Range and mode are read from the game mode at the time of the call, so a test must switch
    // modes before it calls this.
    FramePick::Inputs inputs() {
        FramePick::Inputs in;
        in.level = level.get();
        in.camera = player.get();
        in.range = game.gameMode->getPickRange();
        in.creative = game.gameMode->isCreativeType();
        in.partialTick = 1.0f;
        return in;
    }
    // A pig standing on the ground, its middle at distance d along +x from
    // the player's eye.
    Pig* pigAhead(float d) {
        auto* pig = new Pig(level.get());
        const Vec3 eye = player->getPos(1.0f);
        pig->setPos(eye.x + d, static_cast<float>(GROUND) + pig->positionHeight, eye.z);
        level->addEntity(pig);
        return pig;
    }
    // Aims level from the eye at the pig's middle height.
    Vec3 towards(Entity* e) {
        const Vec3 eye = player->getPos(1.0f);
        // The pig stands at the eye's own z, so the direction has no z part and the ray runs
        // through the middle of its box.
        return Vec3(e->x - eye.x, (e->box.minY + e->box.maxY) * 0.5f - eye.y, 0.0f).normalized();
    }
    // The hit point lies level with the eye, so its distance from the eye is exactly d even though
    // the tile named is down at GROUND.
    HitResult blockAt(float d) {
        const Vec3 eye = player->getPos(1.0f);
        return HitResult(static_cast<int>(eye.x + d), GROUND, static_cast<int>(eye.z), 4,
                         Vec3(eye.x + d, eye.y, eye.z));
    }
};

TEST_F(FramePickWorldTest, LookingSteeplyDownOverNothingPicksTheGroundBelow) {
    const Vec3 down = Vec3(0.3f, -0.95f, 0.05f).normalized();
    const HitResult hit = FramePick::resolve(inputs(), HitResult(), Vec3(0, 0, 0), down, true);
    ASSERT_EQ(hit.type, HitResult::TILE);
    EXPECT_TRUE(hit.fallbackPick);
    EXPECT_EQ(hit.x, 8);
    EXPECT_EQ(hit.y, GROUND - 1);
    EXPECT_EQ(hit.z, 8);
    // The x part of the look, 0.3, outweighs the z part, 0.05, so the fallback face is 5.
    EXPECT_EQ(hit.face, 5);
    // resolve also writes the look direction into the camera entity.
    EXPECT_FLOAT_EQ(player->aimDirection.x, down.x);

    // Not aimed, or not steep enough: nothing stays nothing.
    EXPECT_EQ(FramePick::resolve(inputs(), HitResult(), Vec3(0, 0, 0), down, false).type, HitResult::NOTHING);
    const Vec3 shallow = Vec3(0.8f, -0.6f, 0.0f).normalized();
    EXPECT_EQ(FramePick::resolve(inputs(), HitResult(), Vec3(0, 0, 0), shallow, true).type, HitResult::NOTHING);
}

TEST_F(FramePickWorldTest, GroundOutOfReachBelowGivesNothing) {
    // Two blocks of air under the feet: the downward pick stops short.
    player->setPos(8.5f, static_cast<float>(GROUND) + 3.0f + player->positionHeight, 8.5f);
    // Straight down is as steep as a look can be, so only the distance to the ground can refuse
    // this pick.
    const HitResult hit = FramePick::resolve(inputs(), HitResult(), Vec3(0, 0, 0), Vec3(0.0f, -1.0f, 0.0f), true);
    EXPECT_EQ(hit.type, HitResult::NOTHING);
}

TEST_F(FramePickWorldTest, CreativeReachesAPigBehindANearerBlock) {
    useMode(true);
    Pig* pig = pigAhead(6.0f);
    // The block at 4 does not shorten the creative reach for entities, which is 7, so the pig at 6
    // still wins.
    const HitResult hit = FramePick::resolve(inputs(), blockAt(4.0f), Vec3(0, 0, 0), towards(pig), true);
    ASSERT_EQ(hit.type, HitResult::ENTITY);
    EXPECT_EQ(hit.entity, pig);
}

TEST_F(FramePickWorldTest, SurvivalReachStopsAtThreeBlocks) {
    Pig* far = pigAhead(6.0f);
    // The block at 4 is cut to a reach of 3, so the pig at 6 is missed and the block hit is
    // returned unchanged.
    const HitResult block = FramePick::resolve(inputs(), blockAt(4.0f), Vec3(0, 0, 0), towards(far), true);
    EXPECT_EQ(block.type, HitResult::TILE);
    Pig* near = pigAhead(2.0f);
    const HitResult hit = FramePick::resolve(inputs(), blockAt(4.0f), Vec3(0, 0, 0), towards(near), true);
    ASSERT_EQ(hit.type, HitResult::ENTITY);
    EXPECT_EQ(hit.entity, near);
}

TEST_F(FramePickWorldTest, TheRiddenEntityOnlyStandsInForNothingElse) {
    Pig* mount = pigAhead(1.2f);
    player->mount = mount;
    const HitResult alone = FramePick::resolve(inputs(), HitResult(), Vec3(0, 0, 0), towards(mount), true);
    EXPECT_EQ(alone.type, HitResult::ENTITY);
    EXPECT_EQ(alone.entity, mount);
    Pig* other = pigAhead(2.0f);
    // The mount at 1.2 is nearer than the other pig at 2.0 and lies in the same direction, yet it
    // gives way as soon as there is another entity to pick.
    const HitResult both = FramePick::resolve(inputs(), HitResult(), Vec3(0, 0, 0), towards(other), true);
    ASSERT_EQ(both.type, HitResult::ENTITY);
    EXPECT_EQ(both.entity, other);
    // Cleared so the player keeps no pointer to the pig while the world is taken down.
    player->mount = nullptr;
}

} // namespace
