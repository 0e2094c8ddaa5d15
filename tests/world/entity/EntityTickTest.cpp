/*
 * Runs a probe entity through baseTick and move and checks the bookkeeping they do: burning,
 * liquids, the void, splashes and ids. Most tests first shape the world with fill, then place the
 * entity and count what the probe and the effect listener recorded. The ground surface is at y 64,
 * and GROUND is the cell just above it, so filling that cell puts a tile around the entity's feet.
 */
#include <gtest/gtest.h>

#include "math/Vec3.h"
#include "world/entity/item/ItemEntity.h"
#include "world/support/EntityWorld.h"

using namespace testworld;

namespace {

constexpr float G = 64.0f; // the ground top of the test world

class EntityTickTest : public EntityWorldTest {};

} // namespace

// On the host the hurt falls on ticks that start with a multiple of 20, so 100 ticks of fire hurt
// five times, at 100, 80, 60, 40 and 20. An immune entity loses 4 a tick instead and is out after
// 25. On a client the fire is cleared by the first tick.
TEST_F(EntityTickTest, BurningCountsDownWithAHurtEveryTwentyTicks) {
    struct Row {
        const char* name;
        bool client, immune;
        std::vector<int> hurtAt;
        int after1, after25;
    } rows[] = {
        {"host", false, false, {100, 80, 60, 40, 20}, 99, 75},
        {"fire immune", false, true, {}, 96, 0},
        {"client", true, false, {}, 0, 0},
    };
    for (const Row& r : rows) {
        auto l = makeLevel(r.client);
        loadChunks(*l);
        ProbeEntity e(l.get());
        e.setPos(8.5f, G, 8.5f);
        e.fireImmune = r.immune;
        e.fireTicks = 100;
        e.baseTick();
        EXPECT_EQ(e.fireTicks, r.after1) << r.name;
        for (int i = 1; i < 25; i++) e.baseTick();
        EXPECT_EQ(e.fireTicks, r.after25) << r.name;
        // 120 ticks are more than the 100 of fire, so this also shows the counter stopping at 0.
        for (int i = 25; i < 120; i++) e.baseTick();
        EXPECT_EQ(e.fireTicks, 0) << r.name;
        EXPECT_EQ(e.hurtAtFire, r.hurtAt) << r.name;
    }
}

// Away from fire the counter rests at minus the ignition delay. Each move in fire raises it by
// one, and on reaching 0 it jumps to 300. With a delay of 3 that takes three moves: -3, -2, -1,
// then 300.
TEST_F(EntityTickTest, StandingInFireCatchesAndWaterPutsItOut) {
    ProbeEntity e(level.get());
    e.setPos(8.5f, G, 8.5f);
    // The ground stops this small step down, but the contact checks still run; baseTick is not
    // called in this test.
    e.move(0, -0.1f, 0);
    EXPECT_EQ(e.fireTicks, -1) << "outside fire: minus the ignition delay";

    fill(8, GROUND, 8, 8, GROUND, 8, Tile::fire);
    e.move(0, -0.1f, 0);
    EXPECT_EQ(e.fireTicks, 300) << "-1 reaches 0 and catches";
    EXPECT_EQ(e.hurts, std::vector<int>{1});
    EXPECT_TRUE(e.isOnFire());

    // The water also replaces the fire tile, so nothing can light the entity again in the same
    // move.
    fill(8, GROUND, 8, 8, GROUND + 1, 8, Tile::calmWater);
    effects.particles.clear();
    e.move(0, -0.1f, 0);
    EXPECT_EQ(e.fireTicks, -1) << "water puts it out";
    EXPECT_EQ(soundCount("random.fizz"), 1);
    EXPECT_EQ(effects.count(4), 50);

    // A longer ignition delay needs that many ticks in fire.
    fill(12, GROUND, 12, 12, GROUND, 12, Tile::fire);
    ProbeEntity slow(level.get());
    slow.ignitionDelay = 3;
    slow.setPos(12.5f, G, 12.5f);
    // Set by hand, since no earlier move has brought the counter to its resting value.
    slow.fireTicks = -3;
    slow.move(0, -0.1f, 0);
    slow.move(0, -0.1f, 0);
    EXPECT_EQ(slow.fireTicks, -1);
    slow.move(0, -0.1f, 0);
    EXPECT_EQ(slow.fireTicks, 300);
}

TEST_F(EntityTickTest, WaterLavaAndTheVoid) {
    fill(20, GROUND, 20, 22, GROUND + 1, 22, Tile::calmWater);
    fill(30, GROUND, 30, 32, GROUND + 1, 32, Tile::calmLava);
    struct Row {
        const char* name;
        float x, y;
        bool immune;
        bool wet, removed;
        std::vector<int> hurts;
        int fireTicks;
    } rows[] = {
        {"dry ground", 8.5f, G, false, false, false, {}, 0},
        {"water", 21.5f, G, false, true, false, {}, 0},
        {"lava", 31.5f, G, false, false, false, {4}, 600},
        {"lava, fire immune", 31.5f, G, true, false, false, {}, 0},
        {"below the world", 8.5f, -1.0f, false, false, true, {}, 0},
    };
    for (const Row& r : rows) {
        ProbeEntity e(level.get());
        // x serves as z too, which is why both pools are square and lie on the diagonal.
        e.setPos(r.x, r.y, r.x);
        // A fall already under way: water must reset it to 0, while lava must leave it at 2.
        e.fallDistance = 2;
        e.fireImmune = r.immune;
        e.baseTick();
        EXPECT_EQ(e.wasInWater, r.wet) << r.name;
        EXPECT_EQ(e.fallDistance, r.wet ? 0.0f : 2.0f) << r.name;
        EXPECT_EQ(e.hurts, r.hurts) << r.name;
        EXPECT_EQ(e.fireTicks, r.fireTicks) << r.name;
        EXPECT_EQ(e.removed, r.removed) << r.name;
        EXPECT_FALSE(e.firstTick) << r.name;
    }
}

TEST_F(EntityTickTest, ASplashOnlyAfterTheFirstTick) {
    fill(20, GROUND, 20, 22, GROUND + 1, 22, Tile::calmWater);
    ProbeEntity born(level.get());
    born.setPos(21.5f, G, 21.5f);
    born.baseTick();
    EXPECT_EQ(soundCount("random.splash"), 0) << "born in water";

    ProbeEntity diver(level.get());
    diver.setPos(8.5f, G, 8.5f);
    // A dry tick uses up the first-tick state, so the later step into water counts as an entry.
    diver.baseTick();
    diver.setPos(21.5f, G, 21.5f);
    diver.baseTick();
    EXPECT_EQ(soundCount("random.splash"), 1);
    // 1 + 0.6 * 20 bubbles.
    EXPECT_EQ(effects.count(1), 13);
    diver.baseTick();
    EXPECT_EQ(soundCount("random.splash"), 1) << "once per entry";
}

TEST_F(EntityTickTest, UnderLiquidFollowsTheSurfaceHeight) {
    fill(20, GROUND, 20, 20, GROUND, 20, Tile::calmWater, 0);
    fill(21, GROUND, 20, 21, GROUND, 20, Tile::calmWater, 7);
    struct Row {
        const char* name;
        float x, eye;
        bool under;
    } rows[] = {
        // Full water (data 0): surface at 1 - (1/9 - 0.11111), just below the top.
        {"deep in full water", 20.5f, G + 0.5f, true},
        {"just above full water", 20.5f, G + 1.01f, false},
        // Data 7: h = 8/9 - 0.11111, surface near 0.222.
        {"under a thin flow", 21.5f, G + 0.2f, true},
        {"over a thin flow", 21.5f, G + 0.3f, false},
        {"in air", 8.5f, G + 0.5f, false},
    };
    for (const Row& r : rows) {
        ProbeEntity e(level.get());
        // The probe's position is taken as the eye height itself. For data 7 the surface is at 1 -
        // (0.8889 - 0.1111) = 0.222, so 0.2 is under and 0.3 is over.
        e.setPos(r.x, r.eye, 20.5f);
        EXPECT_EQ(e.isUnderLiquid(Material::water), r.under) << r.name;
    }
}

// The limit is strict and grows with the view scale: at scale 1 a distance of 64 is already too
// far, at scale 2 the limit is 128 and 127 is drawn. Distances are passed squared.
TEST_F(EntityTickTest, DrawingDistanceScalesWithTheBox) {
    ProbeEntity e(level.get());
    e.setPos(0, 0, 0);
    struct Row {
        const char* name;
        float viewScale, distance;
        bool drawn;
    } rows[] = {
        {"inside 64", 1.0f, 63.9f, true},
        {"at 64", 1.0f, 64.0f, false},
        {"doubled view scale", 2.0f, 127.0f, true},
    };
    for (const Row& r : rows) {
        e.viewScale = r.viewScale;
        EXPECT_EQ(e.shouldRenderAtSqrDistance(r.distance * r.distance), r.drawn) << r.name;
    }
    Vec3 camera(10, 0, 0);
    e.viewScale = 1;
    EXPECT_TRUE(e.shouldRender(camera));
    e.hidden = true;
    EXPECT_FALSE(e.shouldRender(camera));
}

TEST_F(EntityTickTest, IdsCountUpAndDropsWaitTenTicks) {
    ProbeEntity a(level.get()), b(level.get());
    // The counter holds the id given last, so nothing else may be created between the two probes
    // and these checks.
    EXPECT_EQ(b.entityId, a.entityId + 1);
    EXPECT_EQ(b.entityId, Entity::entityCounter);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.hashCode(), a.entityId);

    a.setPos(8.5f, G + 1, 8.5f);
    ItemEntity* drop = a.spawnAtLocation(Tile::rock->id, 3, 0.5f);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->pickupDelay, 10);
    EXPECT_EQ(drop->item.count, 3);
    // The last argument lifts the drop above the entity: 65 + 0.5 = 65.5.
    EXPECT_FLOAT_EQ(drop->y, G + 1.5f);
    EXPECT_EQ(level->entities.back(), static_cast<Entity*>(drop));

    a.fireTicks = 50;
    // Seconds become 20 ticks each: 2 gives 40, which is less than the 50 left, while 8 gives 160
    // and replaces it.
    a.setOnFire(2);
    EXPECT_EQ(a.fireTicks, 50) << "a shorter fire never shortens the burning";
    a.setOnFire(8);
    EXPECT_EQ(a.fireTicks, 160);
}
