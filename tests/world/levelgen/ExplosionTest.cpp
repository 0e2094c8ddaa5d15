/*
 * Sets off explosions in a flat world and checks their rays, damage, drops, chain reactions and
 * network behaviour. A blast has two stages: explode works out the cells that are reached, and
 * finalizeExplosion removes them. Most tests run the whole blast through the level, but the ray
 * test stops after the first stage and the replay test supplies its own cells for the second.
 * Small recording classes stand in for a living target and for the network peers, so the tests can
 * read exactly what a blast sent them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "math/Random.h"
#include "world/entity/Entity.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/item/PrimedTnt.h"
#include "world/level/Explosion.h"
#include "world/level/Level.h"
#include "world/support/NaturalWorld.h"
#include "world/support/RecordingBroadcaster.h"

namespace {

using testworld::NaturalWorld;

// An entity that keeps every hit it takes; its box is the point it stands on.
class Target : public Entity {
public:
    Target(float px, float py, float pz) {
        setPos(px, py, pz);
        // Set after setPos so that the box ends up as a single point, whatever setPos does with
        // it. Distances to the blast are then exact.
        box = AABB(px, py, pz, px, py, pz);
    }
    bool hurt(Entity*, int damage) override {
        // Only notes the damage, so a hit has no other effect on the target and the list shows how
        // often it was hit as well as how hard.
        hits.push_back(damage);
        return true;
    }
    std::vector<int> hits;
};

// Hears the explode message a host sends.
class ExplodeRecorder : public testworld::RecordingBroadcaster {
public:
    void sendExplode(float, float, float, float radius, const std::vector<TilePos>& cells) override {
        sentRadius = radius;
        sentCells = cells;
    }
    float sentRadius = 0;
    std::vector<TilePos> sentCells;
};

class ExplosionTest : public NaturalWorld {
protected:
    // Builds a new list that leaves out entities already marked as removed. Callers can tick the
    // results safely while the level's own entity list changes, but the list does not own them.
    std::vector<PrimedTnt*> primed() {
        std::vector<PrimedTnt*> out;
        for (Entity* e : level->entities) {
            if (auto* p = dynamic_cast<PrimedTnt*>(e); p != nullptr && !p->removed) out.push_back(p);
        }
        return out;
    }
};

TEST_F(ExplosionTest, OpenAirSendsOneRayPerCubeSurfaceCellAndBlowsOnlyAir) {
    const Random before = level->random;
    Explosion e(level.get(), nullptr, 32.5f, 100.5f, 32.5f, 3.1f);
    e.explode();
    Random expected = before;
    // The rays go to the surface cells of a 16 by 16 by 16 cube: 16^3 - 14^3 = 4096 - 2744 = 1352.
    for (int i = 0; i < 1352; i++) expected.nextFloat();
    // Equal next numbers show that the blast took as many draws as the loop above, no more and no
    // fewer.
    EXPECT_EQ(expected.genrand_int32(), level->random.genrand_int32()) << "one power draw per ray";
    EXPECT_GT(e.getToBlow().size(), 100u);
    EXPECT_EQ(e.toBlow.size(), e.getToBlow().size()) << "each cell once";
    for (const TilePos& c : e.getToBlow()) EXPECT_EQ(0, level->getTile(c.x, c.y, c.z));
}

TEST_F(ExplosionTest, DamageFallsFromTheCentreToTwiceTheRadius) {
    struct Row {
        const char* name;
        float distance;
        // The formula's result is cut to a whole number: impact 1 gives 50.6 and so 50, impact 0.5
        // at distance 3.1 gives 19.6 and so 19. An empty list means that hurt was not called.
        std::vector<int> hits;
    };
    // Radius 3.1 reaches 6.2: (impact^2 + impact) * 4 * 6.2 + 1.
    const Row rows[] = {
        {"centre", 0.0f, {50}},
        {"at the radius", 3.1f, {19}},
        {"just inside twice the radius", 6.19f, {1}},
        {"beyond", 6.5f, {}},
    };
    for (const Row& row : rows) {
        auto* t = new Target(32.5f + row.distance, 100.5f, 32.5f);
        level->addEntity(t);
        level->explode(nullptr, 32.5f, 100.5f, 32.5f, 3.1f);
        EXPECT_EQ(row.hits, t->hits) << row.name;
        // Takes the target out before the next row, so each blast meets one fresh target.
        level->removeEntity(t);
        level->tickEntities();
    }
}

TEST_F(ExplosionTest, TheBlastPushesEntitiesAwayFromTheCentre) {
    auto* t = new Target(34.5f, 100.5f, 32.5f);
    level->addEntity(t);
    level->explode(nullptr, 32.5f, 100.5f, 32.5f, 3.1f);
    EXPECT_GT(t->motionX, 0.3f);
    // The target differs from the centre only along x, so the push must have no part along y or z.
    EXPECT_NEAR(0.0f, t->motionY, 1e-4f);
    EXPECT_NEAR(0.0f, t->motionZ, 1e-4f);
}

TEST_F(ExplosionTest, RemovedTilesDropWithChanceThreeTenthsAndNothingInCreative) {
    struct Row {
        const char* name;
        int gameType;
        bool drops;
    };
    const Row rows[] = {{"survival", 0, true}, {"creative", 1, false}};
    for (const Row& row : rows) {
        // A new level for each game type, so drops from the survival row are not counted in the
        // creative one.
        makeLevel(row.gameType);
        fill(20, 50, 20, 28, 58, 28, Tile::dirt->id);
        level->explode(nullptr, 24.5f, 54.5f, 24.5f, 4.0f);
        int removed = 0;
        for (int x = 20; x <= 28; x++)
            for (int y = 50; y <= 58; y++)
                for (int z = 20; z <= 28; z++) removed += level->getTile(x, y, z) == 0 ? 1 : 0;
        const int dropped = countDrops(Tile::dirt->id);
        EXPECT_GT(removed, 40) << row.name;
        if (row.drops) {
            // A wide band around three tenths: 200 removed tiles must give more than 30 and fewer
            // than 90 drops.
            EXPECT_GT(dropped, removed * 15 / 100) << row.name;
            EXPECT_LT(dropped, removed * 45 / 100) << row.name;
        } else {
            EXPECT_EQ(0, dropped) << row.name;
        }
    }
}

TEST_F(ExplosionTest, TntCaughtInABlastPrimesWithAShortFuseAndChains) {
    fill(30, 64, 30, 34, 64, 30, Tile::tnt->id);
    level->explode(nullptr, 29.5f, 64.5f, 30.5f, 3.1f);
    std::vector<PrimedTnt*> lit = primed();
    ASSERT_FALSE(lit.empty());
    for (PrimedTnt* p : lit) {
        EXPECT_GE(p->fuse, 10);
        // The short fuse runs from 10 to 29 ticks, which is 10 plus one of 20 values.
        EXPECT_LE(p->fuse, 29);
        EXPECT_EQ(0, level->getTile((int)p->x, (int)p->y, (int)p->z));
    }
    // The first primed block goes off at the end of its fuse and takes the
    // rest of the row with it.
    const int before = (int)lit.size();
    // Forty ticks outlast the longest short fuse of 29. The list is built again on each tick, so
    // blocks primed by a later blast start burning too.
    for (int t = 0; t < 40 && !primed().empty(); t++) {
        for (PrimedTnt* p : primed()) p->tick();
    }
    // Counts tiles and not entities, so primed blocks that are still burning do not matter here.
    int left = 0;
    for (int x = 30; x <= 34; x++) left += level->getTile(x, 64, 30) == Tile::tnt->id ? 1 : 0;
    EXPECT_EQ(0, left) << before << " primed by the first blast";
}

TEST_F(ExplosionTest, AClientLevelDoesNothingAndAHostTellsItsPeersEveryCell) {
    ExplodeRecorder peers;
    level->rakNetInstance = &peers;
    level->explode(nullptr, 32.5f, 64.5f, 32.5f, 2.4f);
    EXPECT_FLOAT_EQ(2.4f, peers.sentRadius);
    int air = 0;
    // The cells sent include those that were air before the blast, so the count must cover the
    // whole list and not just the removed tiles.
    for (const TilePos& c : peers.sentCells) air += level->getTile(c.x, c.y, c.z) == 0 ? 1 : 0;
    EXPECT_EQ((int)peers.sentCells.size(), air) << "everything reached is air now";
    EXPECT_GT(peers.sentCells.size(), 50u);
    // The level holds a plain pointer to a local object, so it is cleared before the level is
    // replaced and the recorder goes away.
    level->rakNetInstance = nullptr;

    makeLevel(0, true);
    const Random before = level->random;
    level->explode(nullptr, 32.5f, 64.5f, 32.5f, 3.1f);
    Random expected = before;
    // A client level must not even draw from its random, so the next number is the one that would
    // have come anyway.
    EXPECT_EQ(expected.genrand_int32(), level->random.genrand_int32());
    EXPECT_EQ(Tile::rock->id, level->getTile(32, 63, 32));
}

TEST_F(ExplosionTest, AReplayedBlastRemovesCellsWithoutDropsOrPriming) {
    makeLevel(0, true);
    level->setTileNoUpdate(10, 63, 10, Tile::tnt->id);
    Explosion replay(level.get(), nullptr, 10.5f, 64.5f, 10.5f, 3.1f);
    // The cells are handed in by hand and explode is never called, as when a client repeats a
    // blast that the host has worked out.
    replay.addToBlow(TilePos(10, 63, 10));
    replay.addToBlow(TilePos(11, 63, 10));
    replay.finalizeExplosion();
    EXPECT_EQ(0, level->getTile(10, 63, 10));
    EXPECT_EQ(0, level->getTile(11, 63, 10));
    // On a client the TNT cell just turns to air, and no primed entity takes its place.
    EXPECT_TRUE(primed().empty());
    EXPECT_EQ(0, countDrops(Tile::rock->id));
}

} // namespace
