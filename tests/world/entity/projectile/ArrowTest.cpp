/*
 * Places arrows in a small level, sets their motion by hand or through the shooter constructors,
 * and checks motion, damage, sticking, pickup and saving. Time passes only through step, so a test
 * decides exactly how many ticks an arrow lives. Arrows are held by the test and not added to the
 * level, while targets made with addTarget are in it, so that an arrow can find them. Tests that
 * need a lodged arrow begin with stuckArrow, which has already used one tick to hit the wall.
 */
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/entity/projectile/Arrow.h"
#include "world/entity/projectile/ProjectileWorld.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"

namespace testworld {
namespace {

float speedOf(const Entity& e) {
    return std::sqrt(e.motionX * e.motionX + e.motionY * e.motionY + e.motionZ * e.motionZ);
}

class ArrowTest : public ProjectileWorldTest {
protected:
    // A free-flying arrow at the point with the given motion.
    std::unique_ptr<Arrow> arrowAt(float px, float py, float pz, float mx, float my, float mz) {
        auto a = std::make_unique<Arrow>(level.get(), px, py, pz);
        a->motionX = mx;
        a->motionY = my;
        a->motionZ = mz;
        return a;
    }
    // An arrow shot straight into a stone wall at z 12 that now sticks.
    std::unique_ptr<Arrow> stuckArrow(bool byPlayer) {
        // The arrow starts 1.5 tiles short of the wall face at z 12 and covers 3 tiles a tick, so
        // a single step reaches it.
        fill(0, GROUND, 12, 15, GROUND + 4, 12, Tile::rock);
        auto a = arrowAt(8.5f, GROUND + 2.5f, 10.5f, 0.0f, 0.0f, 3.0f);
        a->shotByPlayer = byPlayer ? 1 : 0;
        step(*a);
        return a;
    }
};

TEST_F(ArrowTest, ABowShotAtPowerTwoLeavesAtThreeTilesATickAlongTheView) {
    struct Row {
        const char* name;
        float yaw, pitch;
        float dx, dy, dz; // expected direction
    };
    const Row rows[] = {
        {"south", 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
        {"west", 90.0f, 0.0f, -1.0f, 0.0f, 0.0f},
        {"north", 180.0f, 0.0f, 0.0f, 0.0f, -1.0f},
        {"up at 45", 0.0f, -45.0f, 0.0f, 0.7071f, 0.7071f},
    };
    for (const Row& r : rows) {
        TargetMob shooter(level.get());
        shooter.moveTo(8.5f, GROUND + 1.0f, 8.5f, r.yaw, r.pitch);
        Arrow a(level.get(), &shooter, 2.0f);
        const float s = speedOf(a);
        EXPECT_NEAR(s, 3.0f, 0.1f) << r.name;
        // Dividing by the speed leaves a bare direction, so aim is judged apart from strength. The
        // tolerance leaves room for a small deviation of the shot.
        EXPECT_NEAR(a.motionX / s, r.dx, 0.05f) << r.name;
        EXPECT_NEAR(a.motionY / s, r.dy, 0.05f) << r.name;
        EXPECT_NEAR(a.motionZ / s, r.dz, 0.05f) << r.name;
        EXPECT_EQ(a.ownerId, shooter.entityId) << r.name;
        EXPECT_EQ(a.shotByPlayer, 0) << r.name;
        EXPECT_EQ(a.getAuxData(), shooter.entityId) << r.name;
    }
}

TEST_F(ArrowTest, AMobAimsAtItsTargetFromATileTowardsIt) {
    TargetMob shooter(level.get());
    shooter.moveTo(8.5f, GROUND + 1.0f, 8.5f, 0.0f, 0.0f);
    TargetMob target(level.get());
    target.moveTo(18.5f, GROUND + 1.0f, 8.5f, 0.0f, 0.0f);
    Arrow a(level.get(), &shooter, &target, 1.6f, 0.0f);
    // The shooter stands at x 8.5 and the target at 18.5, so one tile towards it is 9.5, with z
    // unchanged.
    EXPECT_FLOAT_EQ(a.x, 9.5f);
    EXPECT_FLOAT_EQ(a.z, 8.5f);
    EXPECT_NEAR(std::sqrt(a.motionX * a.motionX + a.motionY * a.motionY + a.motionZ * a.motionZ),
                1.6f, 1e-4f);
    // Leaving height differences aside, 10 tiles across with a rise of 2 gives x about 1.6 * 10 /
    // 10.2 = 1.57 of the total speed.
    EXPECT_GT(a.motionX, 1.5f);
    // Aimed a fifth of the distance above the line, so it arcs.
    EXPECT_GT(a.motionY, 0.0f);
    EXPECT_NEAR(a.motionZ, 0.0f, 1e-5f);
    EXPECT_EQ(a.shotByPlayer, 0);

    // A target straight above leaves the arrow without motion.
    TargetMob above(level.get());
    above.moveTo(8.5f, GROUND + 9.0f, 8.5f, 0.0f, 0.0f);
    Arrow still(level.get(), &shooter, &above, 1.6f, 0.0f);
    // The horizontal distance is 0 here. Comparing with exact zeros also rules out NaN, which a
    // division by that distance could produce.
    EXPECT_EQ(still.motionX, 0.0f);
    EXPECT_EQ(still.motionY, 0.0f);
    EXPECT_EQ(still.motionZ, 0.0f);
}

TEST_F(ArrowTest, AHitDealsTwiceTheSpeedRoundedUpAndACriticalAddsUpToHalfPlusOne) {
    // The fixed seed makes the critical draws repeatable, and 200 rounds give every possible bonus
    // a chance to turn up in the set.
    level->entityRandom.setSeed(99);
    std::set<int> plain, critical;
    for (int i = 0; i < 200; i++) {
        for (bool crit : {false, true}) {
            TargetMob* target = addTarget(8.5f, GROUND + 2.0f, 12.0f);
            auto a = arrowAt(8.5f, GROUND + 2.5f, 10.5f, 0.0f, 0.0f, 3.0f);
            a->critical = crit ? 1 : 0;
            step(*a);
            ASSERT_EQ(target->hits.size(), 1u);
            (crit ? critical : plain).insert(target->hits[0]);
            EXPECT_EQ(target->sources[0], a.get());
            EXPECT_EQ(target->arrowCount, 1);
            EXPECT_TRUE(a->removed);
            // The old target has to leave the level before the next round, or the next arrow could
            // strike it instead of the new one.
            target->remove();
            level->removeEntity(target);
        }
    }
    EXPECT_EQ(plain, (std::set<int>{6}));
    // Speed 3 gives 6, and a critical arrow adds 0 .. 6 / 2 + 1.
    EXPECT_EQ(critical, (std::set<int>{6, 7, 8, 9, 10}));
}

TEST_F(ArrowTest, ARefusedHitSendsTheArrowBackAtATenthOfItsSpeed) {
    TargetMob* target = addTarget(8.5f, GROUND + 2.0f, 12.0f);
    target->accept = false;
    auto a = arrowAt(8.5f, GROUND + 2.5f, 10.5f, 0.0f, 0.0f, 3.0f);
    // A value other than 0 makes the reset visible. Going back to 0 also restarts the span in
    // which the shooter cannot be hit.
    a->ticksInAir = 7;
    step(*a);
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FALSE(a->removed);
    EXPECT_EQ(a->ticksInAir, 0);
    // Speed 3 turned round and cut to a tenth is -0.3, and the air drag of the same tick makes it
    // -0.297.
    EXPECT_NEAR(a->motionZ, -0.3f * 0.99f, 1e-4f);
    EXPECT_EQ(target->arrowCount, 0);
}

TEST_F(ArrowTest, TheShooterIsSafeForTheFirstFourTicksOfFlight) {
    struct Row {
        int ticksBefore; // ticks flown before this one
        bool hits;
    };
    // With 3 ticks flown this step is the fourth and still spares the shooter; with 4 flown it is
    // the fifth and hits.
    const Row rows[] = {{0, false}, {3, false}, {4, true}, {10, true}};
    for (const Row& r : rows) {
        TargetMob* shooter = addTarget(8.5f, GROUND + 2.0f, 8.5f);
        auto a = arrowAt(8.5f, GROUND + 2.8f, 7.0f, 0.0f, 0.0f, 1.5f);
        // The arrow was built without a shooter, so this id is what ties it to the mob it flies
        // into.
        a->ownerId = shooter->entityId;
        a->ticksInAir = r.ticksBefore;
        step(*a);
        EXPECT_EQ(shooter->hits.size(), r.hits ? 1u : 0u) << r.ticksBefore;
        shooter->remove();
        level->removeEntity(shooter);
    }
}

TEST_F(ArrowTest, AnArrowSticksInAWallAndAPlayerPicksItUpOnlyAfterTheShake) {
    auto a = stuckArrow(true);
    ASSERT_EQ(a->inGround, 1);
    EXPECT_EQ(a->shake, 7);
    EXPECT_EQ(a->zTile, 12);
    EXPECT_EQ(a->inTile, Tile::rock->id);
    EXPECT_LT(a->z, 12.0f);
    EXPECT_EQ(soundCount("random.bowhit"), 1);

    auto player = playerWith(ItemInstance());
    player->level = level.get();
    int ticks = 0;
    // The touch comes before the step, so ticks counts the refused touches: shake runs from 7 to 0
    // in seven steps and the eighth touch succeeds. The limit of 20 ends the loop if pickup does
    // not happen.
    while (!a->removed && ticks < 20) {
        a->playerTouch(player.get());
        if (a->removed) break;
        step(*a);
        ticks++;
    }
    EXPECT_EQ(ticks, 7);
    EXPECT_TRUE(a->removed);
    EXPECT_TRUE(player->inventory->hasResource(Item::arrow->id));
    EXPECT_EQ(soundCount("random.pop"), 1);
}

TEST_F(ArrowTest, AMobsArrowIsNeverPickedUpAndAClientLeavesPickupToTheHost) {
    auto a = stuckArrow(false);
    auto player = playerWith(ItemInstance());
    // Twenty ticks outlast the shake of 7, so the refusal below is due to shotByPlayer being 0.
    for (int i = 0; i < 20; i++) step(*a);
    a->playerTouch(player.get());
    EXPECT_FALSE(a->removed);
    EXPECT_FALSE(player->inventory->hasResource(Item::arrow->id));

    auto client = makeLevel(true);
    Arrow onClient(client.get(), 1.0f, 70.0f, 1.0f);
    onClient.inGround = 1;
    onClient.shotByPlayer = 1;
    onClient.playerTouch(player.get());
    EXPECT_FALSE(onClient.removed);
}

TEST_F(ArrowTest, AStuckArrowVanishesAfterExactly1200TicksWhileItsTileStays) {
    auto a = stuckArrow(true);
    // The tick that lodged the arrow does not count, so 1199 steps bring ticksInGround to 1199 and
    // the next one removes it.
    for (int i = 0; i < 1199; i++) step(*a);
    EXPECT_FALSE(a->removed);
    EXPECT_EQ(a->ticksInGround, 1199);
    step(*a);
    EXPECT_TRUE(a->removed);
}

TEST_F(ArrowTest, BreakingItsTileLetsTheArrowFallFromRest) {
    auto a = stuckArrow(true);
    step(*a);
    level->setTileAndDataNoUpdate(a->xTile, a->yTile, a->zTile, 0, 0);
    const float y0 = a->y;
    // This tick only frees the arrow and clears its motion. Gravity shows in motionY one tick
    // later, and the height is compared after yet another.
    step(*a);
    EXPECT_EQ(a->inGround, 0);
    EXPECT_EQ(a->ticksInGround, 0);
    EXPECT_EQ(speedOf(*a), 0.0f);
    step(*a);
    EXPECT_LT(a->motionY, 0.0f);
    step(*a);
    EXPECT_LT(a->y, y0);
}

TEST_F(ArrowTest, WaterTakesAFifthOfTheSpeedEachTickAirAHundredth) {
    fill(0, GROUND, 0, 15, GROUND + 6, 15, Tile::calmWater);
    struct Row {
        const char* name;
        float y;
        float factor;
    };
    const Row rows[] = {{"water", GROUND + 2.5f, 0.8f}, {"air", GROUND + 12.5f, 0.99f}};
    for (const Row& r : rows) {
        auto a = arrowAt(4.5f, r.y, 4.5f, 1.0f, 0.0f, 0.0f);
        step(*a);
        EXPECT_NEAR(a->motionX, r.factor, 1e-4f) << r.name;
        // Both rows expect the same -0.05, so gravity is added after the drag; the other way
        // round, water would give -0.04.
        EXPECT_NEAR(a->motionY, -0.05f, 1e-4f) << r.name;
    }
    EXPECT_EQ(effects.count(1), 4);
}

TEST_F(ArrowTest, SavedArrowsKeepTileIdsAbove127AndOnlyInGroundOneCounts) {
    Arrow a(level.get(), 3.0f, 70.0f, 4.0f);
    a.xTile = 3;
    a.yTile = 69;
    a.zTile = -4;
    // In a signed byte 200 reads back as -56, so getting 200 again shows that the sign is removed
    // on loading.
    a.inTile = 200;
    a.inData = 9;
    a.inGround = 1;
    a.shake = 5;
    a.shotByPlayer = 1;
    CompoundTag tag;
    a.addAdditonalSaveData(&tag);
    Arrow back(level.get());
    back.readAdditionalSaveData(&tag);
    EXPECT_EQ(back.xTile, 3);
    EXPECT_EQ(back.yTile, 69);
    EXPECT_EQ(back.zTile, -4);
    EXPECT_EQ(back.inTile, 200);
    EXPECT_EQ(back.inData, 9);
    EXPECT_EQ(back.inGround, 1);
    EXPECT_EQ(back.shake, 5);
    EXPECT_EQ(back.shotByPlayer, 1);

    tag.putByte("inGround", 2);
    // The second load goes into an arrow whose inGround is already 1, so the loader has to write 0
    // and not just skip the value 2.
    back.readAdditionalSaveData(&tag);
    EXPECT_EQ(back.inGround, 0);
}

} // namespace
} // namespace testworld
