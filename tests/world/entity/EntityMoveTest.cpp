/*
 * Drives probe entities through a small tile world and checks where they end up and which state
 * the move leaves behind. A test usually shapes the terrain with fill, places an entity with
 * setPos, calls move with a displacement, and then reads position, box, flags and motion. The
 * later tests cover turning, acceleration, pushing, and the two-way link between a rider and its
 * mount. Rows of one table share the level, so terrain set by one row is still there for the next.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "world/support/EntityWorld.h"

using namespace testworld;

namespace {

constexpr float G = 64.0f; // the ground top of the test world

class EntityMoveTest : public EntityWorldTest {};

} // namespace

TEST_F(EntityMoveTest, BlockedAxesStopAndTheOthersSlide) {
    // ex, ey and ez are the expected end position. The box reaches 0.3 to each side, so from x 9.5
    // only 0.2 of the 0.5 is left before the wall face at 10, and x ends at 9.7. Without sliding,
    // the blocked axis cancels the other one too, and the entity stays at 9.5 and 8.5.
    struct Row {
        const char* name;
        bool wall, slide, ignores;
        float dx, dz;
        float ex, ey, ez;
        bool collidedH, onGround;
    } rows[] = {
        {"open ground", false, true, false, 0.5f, 0.3f, 6.0f, G, 8.8f, false, true},
        {"into a wall", true, true, false, 0.5f, 0.3f, 9.7f, G, 8.8f, true, true},
        {"into a wall without sliding", true, false, false, 0.5f, 0.3f, 9.5f, G, 8.5f, true, true},
        {"through a wall ignoring collision", true, true, true, 0.5f, 0.3f, 10.0f, G - 0.1f, 8.8f,
         false, false},
    };
    for (const Row& r : rows) {
        // Each row sets or clears the wall cells itself, so it does not depend on what the row
        // before left there.
        fill(10, GROUND, 8, 10, GROUND + 1, 8, r.wall ? Tile::rock : nullptr);
        ProbeEntity e(level.get());
        e.setPos(r.wall ? 9.5f : 5.5f, G, 8.5f);
        e.slideOnCollision = r.slide;
        e.ignoresCollision = r.ignores;
        // move takes its displacement from the arguments. The motion fields are set as well, so
        // that the checks below can see which of them a collision clears.
        e.motionX = r.dx;
        e.motionZ = r.dz;
        e.move(r.dx, -0.1f, r.dz);
        EXPECT_NEAR(e.x, r.ex, 1e-4f) << r.name;
        EXPECT_NEAR(e.y, r.ey, 1e-4f) << r.name;
        EXPECT_NEAR(e.z, r.ez, 1e-4f) << r.name;
        EXPECT_EQ(e.collidedHorizontally, r.collidedH) << r.name;
        EXPECT_EQ(e.onGround, r.onGround) << r.name;
        if (r.collidedH && r.slide) {
            EXPECT_EQ(e.motionX, 0.0f) << r.name << ": the blocked motion is dropped";
            EXPECT_EQ(e.motionZ, r.dz) << r.name << ": the free motion stays";
        }
    }
}

TEST_F(EntityMoveTest, IgnoringCollisionLeavesTheFlagsAsTheyWere) {
    fill(10, GROUND, 8, 10, GROUND + 1, 8, Tile::rock);
    ProbeEntity e(level.get());
    // The offset is the gap between y and the box bottom: setPos puts the bottom at G + 0.25 while
    // y is G, and the move takes both down by 1.
    e.stepUpOffset = 0.25f;
    e.setPos(9.5f, G, 8.5f);
    e.ignoresCollision = true;
    // Both flags start as true, so a move that recomputed them as false inside the wall would
    // show.
    e.onGround = true;
    e.collidedHorizontally = true;
    e.fireTicks = 7;
    e.move(1.0f, -1.0f, 0);
    EXPECT_NEAR(e.x, 10.5f, 1e-4f) << "inside the wall";
    EXPECT_NEAR(e.box.minY, G + 0.25f - 1.0f, 1e-4f);
    EXPECT_NEAR(e.y, G - 1.0f, 1e-4f);
    EXPECT_TRUE(e.onGround);
    EXPECT_TRUE(e.collidedHorizontally);
    EXPECT_EQ(e.stepUpOffset, 0.25f);
    EXPECT_EQ(e.fireTicks, 7) << "no tile contact";
    EXPECT_EQ(e.fallDistance, 0.0f);
}

TEST_F(EntityMoveTest, StepsUpAHalfSlabAndLagsBehindItsBox) {
    struct Row {
        const char* name;
        Tile* ledge;
        float stepHeight;
        bool climbs;
    } rows[] = {
        {"half slab with step height 0.5", Tile::stoneSlabHalf, 0.5f, true},
        {"half slab without stepping", Tile::stoneSlabHalf, 0.0f, false},
        {"full block", Tile::rock, 0.5f, false},
    };
    for (const Row& r : rows) {
        fill(10, GROUND, 8, 10, GROUND, 8, r.ledge);
        ProbeEntity e(level.get());
        e.stepHeight = r.stepHeight;
        e.setPos(9.5f, G, 8.5f);
        // Presses the entity onto the ground first, so that onGround is set before it meets the
        // ledge.
        e.move(0, -0.1f, 0);
        ASSERT_TRUE(e.onGround) << r.name;
        e.move(0.3f, -0.1f, 0);
        if (!r.climbs) {
            // The front of the box starts at 9.8 and the ledge face is at 10, so 0.2 of the 0.3 is
            // used.
            EXPECT_NEAR(e.x, 9.7f, 1e-4f) << r.name << ": stays against the ledge";
            EXPECT_EQ(e.box.minY, G) << r.name;
            EXPECT_EQ(e.stepUpOffset, 0.0f) << r.name;
            continue;
        }
        // The climb lets the whole 0.3 through. The box rises by 0.5 at once, while y stays behind
        // and catches up over the next moves.
        EXPECT_NEAR(e.x, 9.8f, 1e-4f) << r.name;
        EXPECT_NEAR(e.box.minY, G + 0.5f, 1e-4f) << r.name;
        EXPECT_NEAR(e.y, G, 1e-4f) << r.name << ": y lags the box by 0.5";
        // The gap closes by x0.4 with every move.
        const float expectY[] = {G + 0.5f - 0.2f, G + 0.5f - 0.08f, G + 0.5f - 0.032f};
        for (float ey : expectY) {
            e.move(0, -0.1f, 0);
            EXPECT_NEAR(e.y, ey, 1e-4f) << r.name;
        }
    }
}

TEST_F(EntityMoveTest, SneakingStopsAtTheEdgeOfADrop) {
    fill(10, GROUND - 1, 0, 20, GROUND - 1, 20, nullptr); // a one-tile drop from x 10 on
    // The box's low x side lies 0.3 before the entity's x, so walking off ends at 8.5 + 2 - 0.3 =
    // 10.2. In the last row it starts at 9.97; a step of 0.04 would take it to 10.01, past the
    // edge, so the step is dropped whole and the box stays at 9.97.
    struct Row {
        const char* name;
        bool sneaking;
        float startX, dx;
        float minBoxX, maxBoxX; // where the box ends up
    } rows[] = {
        {"walking off", false, 8.5f, 2.0f, 10.2f, 10.2f},
        {"sneaking to the edge", true, 8.5f, 2.0f, 9.9f, 9.9999f},
        {"sneaking with less than 0.05 left", true, 10.27f, 0.04f, 9.97f - 1e-4f, 9.97f + 1e-4f},
    };
    for (const Row& r : rows) {
        ProbeEntity e(level.get());
        e.sneaking = r.sneaking;
        e.setPos(r.startX, G, 8.5f);
        // Set by hand, because no earlier move has put the entity on the ground.
        e.onGround = true;
        e.move(r.dx, 0, 0);
        EXPECT_GE(e.box.minX, r.minBoxX) << r.name;
        EXPECT_LE(e.box.minX, r.maxBoxX) << r.name;
        if (r.sneaking) {
            EXPECT_LT(e.box.minX, 10.0f) << r.name << ": the box still overlaps the edge";
        }
    }
}

TEST_F(EntityMoveTest, FallsAddUpAndLandOnceUnlessWaterBreaksThem) {
    fill(20, GROUND, 20, 26, GROUND + 1, 26, Tile::calmWater);
    struct Row {
        const char* name;
        float x;
        // The distances recorded on landing: one landing after six tiles on stone, none in water.
        std::vector<float> falls;
    } rows[] = {
        {"onto stone", 8.5f, {6.0f}},
        {"into water", 23.5f, {}},
    };
    for (const Row& r : rows) {
        ProbeEntity e(level.get());
        // x serves as z too, which puts the second entity over the middle cell of the pool, 23.5
        // and 23.5.
        e.setPos(r.x, G + 6.0f, r.x);
        // Twelve moves of 0.5 cover the six tiles, so twenty leave room to land and still end the
        // loop if the entity never does.
        for (int i = 0; i < 20 && !e.onGround; i++) {
            e.tick();
            e.move(0, -0.5f, 0);
        }
        ASSERT_TRUE(e.onGround) << r.name;
        EXPECT_EQ(e.falls, r.falls) << r.name;
        EXPECT_EQ(e.fallDistance, 0.0f) << r.name;
    }
}

TEST_F(EntityMoveTest, AWebSlowsTheNextMoveOnly) {
    ProbeEntity e(level.get());
    e.setPos(8.5f, G + 10.0f, 8.5f);
    e.fallDistance = 3;
    e.makeStuckInWeb();
    EXPECT_EQ(e.fallDistance, 0.0f);
    e.motionX = 1;
    // The web cuts this move to a quarter sideways and a twentieth vertically: 8.5 + 0.25 = 8.75,
    // and 10 - 0.05 = 9.95 above the ground. It also drops the motion and clears the flag, so the
    // next move runs its full length.
    e.move(1.0f, -1.0f, 1.0f);
    EXPECT_NEAR(e.x, 8.75f, 1e-4f);
    EXPECT_NEAR(e.y, G + 9.95f, 1e-4f);
    EXPECT_EQ(e.motionX, 0.0f);
    EXPECT_FALSE(e.stuckInWeb);
    e.move(1.0f, 0, 0);
    EXPECT_NEAR(e.x, 9.75f, 1e-4f);
}

TEST_F(EntityMoveTest, StepSoundsFollowTheWalkedDistance) {
    ProbeEntity e(level.get());
    e.setPos(4.5f, G, 4.5f);
    e.move(0, -0.1f, 0);
    // Drops anything the settling move may have played, so that only the walk is counted.
    effects.sounds.clear();
    for (int i = 0; i < 9; i++) e.move(0.5f, -0.1f, 0);
    // 4.5 tiles walked count 2.7; a sound whenever the distance passes the
    // next whole step (past 1 and past 2).
    EXPECT_NEAR(e.walkedDistance, 2.7f, 1e-3f);
    EXPECT_EQ(soundCount(Tile::rock->soundType->stepSound), 2);
    EXPECT_EQ(e.nextStepDistance, 3);
    effects.sounds.clear();
    e.makesStepSounds = false;
    // This walk is as long as the one that made two sounds, so the silence comes from the flag.
    for (int i = 0; i < 9; i++) e.move(0.5f, -0.1f, 0);
    EXPECT_TRUE(effects.sounds.empty());

    // Sneaking walks silently.
    ProbeEntity sneaker(level.get());
    sneaker.sneaking = true;
    sneaker.setPos(4.5f, G, 10.5f);
    sneaker.move(0, -0.1f, 0);
    for (int i = 0; i < 9; i++) sneaker.move(0.5f, -0.1f, 0);
    EXPECT_EQ(sneaker.walkedDistance, 0.0f);
    EXPECT_TRUE(effects.sounds.empty());
}

TEST_F(EntityMoveTest, TurningAndRelativeAcceleration) {
    ProbeEntity e(level.get());
    e.turn(10, 0);
    EXPECT_FLOAT_EQ(e.yaw, 1.5f);
    EXPECT_FLOAT_EQ(e.prevYaw, 1.5f);
    // Turn input is scaled by 0.15 and subtracted from the pitch: 1000 would give -150, which is
    // held at -90.
    e.turn(0, 1000);
    EXPECT_FLOAT_EQ(e.pitch, -90.0f);
    EXPECT_FLOAT_EQ(e.prevPitch, -90.0f);
    // The same scale applies here: -100 raises the pitch by 15, from -90 to -75.
    e.interpolateTurn(0, -100);
    EXPECT_FLOAT_EQ(e.pitch, -75.0f);
    EXPECT_FLOAT_EQ(e.prevPitch, -90.0f) << "interpolated turns leave the previous rotation";

    // ex and ez are the motion given to an entity at rest. Strafe 1 with forward 1 has length
    // sqrt(2), so each axis gets 0.1 / sqrt(2) = 0.0707 and walking diagonally is no faster than
    // walking straight.
    struct Row {
        const char* name;
        float yaw, strafe, forward, speed;
        float ex, ez;
    } rows[] = {
        {"forward facing south", 0, 0, 1, 0.1f, 0, 0.1f},
        {"forward facing west", 90, 0, 1, 0.1f, -0.1f, 0},
        {"strafing facing south", 0, 1, 0, 0.1f, 0.1f, 0},
        {"diagonal input is normalised", 0, 1, 1, 0.1f, 0.0707107f, 0.0707107f},
        {"tiny input does nothing", 0, 0.005f, 0.005f, 0.1f, 0, 0},
    };
    for (const Row& r : rows) {
        ProbeEntity m(level.get());
        m.yaw = r.yaw;
        m.moveRelative(r.strafe, r.forward, r.speed);
        EXPECT_NEAR(m.motionX, r.ex, 1e-4f) << r.name;
        EXPECT_NEAR(m.motionZ, r.ez, 1e-4f) << r.name;
    }
}

TEST_F(EntityMoveTest, PushesAreMutualAndSkipRidingPairs) {
    // In the sums below, d is the square root of the gap along x, not the gap itself. At a gap of
    // 0.005 the entities count as being in the same place, and there is no push.
    struct Row {
        const char* name;
        float gap, resistance;
        float expect; // the push on the other entity along x
    } rows[] = {
        // d = sqrt(0.5): divided once; 1/d > 1, so not a second time.
        {"close", 0.5f, 0, 0.5f / std::sqrt(0.5f) * 0.05f},
        // d = 2: divided, then multiplied by 1/d = 0.5.
        {"far", 4.0f, 0, 4.0f / 2.0f * 0.5f * 0.05f},
        {"half resisted", 4.0f, 0.5f, 4.0f / 2.0f * 0.5f * 0.05f * 0.5f},
        {"on top of each other", 0.005f, 0, 0},
    };
    for (const Row& r : rows) {
        ProbeEntity a(level.get()), b(level.get());
        a.setPos(8.0f, G, 8.0f);
        b.setPos(8.0f + r.gap, G, 8.0f);
        // Only the entity that pushes gets the resistance, yet the push on both sides is expected
        // to shrink by it.
        a.pushResistance = r.resistance;
        a.push(&b);
        EXPECT_NEAR(a.motionX, -r.expect, 1e-5f) << r.name;
        EXPECT_NEAR(b.motionX, r.expect, 1e-5f) << r.name;
        EXPECT_EQ(a.motionZ, 0.0f) << r.name;
    }

    ProbeEntity c(level.get()), d2(level.get());
    c.setPos(8.0f, G, 8.0f);
    // This is the gap of the "close" row, which does push, so zero motion here is due to the
    // riding link.
    d2.setPos(8.5f, G, 8.0f);
    c.ride(&d2);
    c.push(&d2);
    EXPECT_EQ(c.motionX, 0.0f);
    EXPECT_EQ(d2.motionX, 0.0f);
}

TEST_F(EntityMoveTest, RidingLinksAndGettingOffOnTop) {
    ProbeEntity rider(level.get()), mount(level.get()), other(level.get());
    mount.setPos(8.5f, G, 8.5f);
    rider.ride(&mount);
    EXPECT_EQ(rider.mount, &mount);
    EXPECT_EQ(mount.rider, &rider);
    EXPECT_TRUE(rider.isRiding());

    // A second rider takes the seat; the first one is off.
    other.ride(&mount);
    EXPECT_EQ(mount.rider, &other);
    EXPECT_EQ(rider.mount, nullptr);

    other.ride(nullptr);
    EXPECT_EQ(mount.rider, nullptr);
    EXPECT_EQ(other.mount, nullptr);
    EXPECT_FLOAT_EQ(other.y, G + 1.8f) << "put on top of the mount";
    EXPECT_FLOAT_EQ(other.x, 8.5f);

    // A ride tick positions the rider on the mount; a removed mount ends it.
    rider.ride(&mount);
    rider.rideTick();
    // The seat is at three quarters of the mount's height of 1.8, so G + 1.35; getting off above
    // used the full height.
    EXPECT_FLOAT_EQ(rider.y, G + 1.8f * 0.75f);
    mount.remove();
    rider.rideTick();
    EXPECT_EQ(rider.mount, nullptr);
    EXPECT_EQ(mount.rider, nullptr);
}

TEST_F(EntityMoveTest, NothingRidesItselfOrItsOwnRider) {
    ProbeEntity a(level.get()), b(level.get()), c(level.get());
    a.ride(&a);
    EXPECT_EQ(a.mount, nullptr);
    EXPECT_EQ(a.rider, nullptr);
    b.ride(&a); // b on a
    c.ride(&b); // c on b
    // Accepting this would make the mounts run from a to c to b and back to a, so following them
    // would never end. The refusal must also leave the two existing links as they are.
    a.ride(&c); // a on c would close a loop
    EXPECT_EQ(a.mount, nullptr);
    EXPECT_EQ(c.rider, nullptr);
    EXPECT_EQ(b.mount, &a);
    EXPECT_EQ(c.mount, &b);
    c.ride(nullptr);
    b.ride(nullptr);
}

TEST_F(EntityMoveTest, AFreedPartnerIsForgotten) {
    ProbeEntity mount(level.get());
    {
        // The inner scope destroys the rider while it is still linked, and the mount must not keep
        // a pointer to it.
        ProbeEntity rider(level.get());
        rider.ride(&mount);
        ASSERT_EQ(mount.rider, &rider);
    }
    EXPECT_EQ(mount.rider, nullptr);
    ProbeEntity rider(level.get());
    {
        // The other way round: the mount goes first and the rider outlives it.
        ProbeEntity horse(level.get());
        rider.ride(&horse);
    }
    EXPECT_EQ(rider.mount, nullptr);
}
