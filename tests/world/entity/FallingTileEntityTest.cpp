/*
 * Drops falling tiles and primed explosives into a test world and ticks them until they are gone.
 * A falling tile must clear its start cell, then land as a tile or turn into an item; an explosive
 * must count its fuse down and go off. The helpers tick the entity directly and not through the
 * level, so the pointer can still be read after the entity marks itself removed. On client levels
 * the same entities may move and smoke but must leave the world as it is.
 */
#include <gtest/gtest.h>

#include "world/entity/item/FallingTile.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/item/PrimedTnt.h"
#include "world/support/EntityWorld.h"

using namespace testworld;

namespace {

class FallingTileEntityTest : public EntityWorldTest {
protected:
    // A falling tile made where its tile stands, as a heavy tile makes it.
    FallingTile* fallFrom(int x, int y, int z, Tile* tile, int data, bool placeTile = true) {
        // The start cell has to hold the entity's own tile at the first tick; a falling tile that
        // finds another one there removes itself at once.
        if (placeTile) fill(x, y, z, x, y, z, tile, data);
        // An entity's position is the centre of its box, so the half steps put it in the middle of
        // the cell.
        auto* e = new FallingTile(level.get(), (float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f,
                                  tile->id, data);
        level->addEntity(e);
        return e;
    }

    // Ticks until removed; answers the ticks it lived (limit when it never went).
    static int tickUntilGone(Entity* e, int limit = 400) {
        for (int t = 1; t <= limit; t++) {
            e->tick();
            if (e->removed) return t;
        }
        return limit;
    }

    // Marks the drops instead of erasing them; items skips removed entities, so the next row
    // starts counting from zero.
    void clearDrops() {
        for (Entity* e : level->entities) {
            if (dynamic_cast<ItemEntity*>(e) != nullptr) e->remove();
        }
    }

    // Adds up the stack sizes, so one drop of three counts as three.
    int items(int id) {
        int n = 0;
        for (Entity* e : level->entities) {
            auto* item = dynamic_cast<ItemEntity*>(e);
            if (item != nullptr && !item->removed && item->item.getId() == id) n += item->item.count;
        }
        return n;
    }
};

} // namespace

// Each row uses its own columns, x and x + 1, so tiles landed in one row cannot catch those of the
// next. Sand tests the tile itself, and cloth with data 5 tests that the data lands with it.
TEST_F(FallingTileEntityTest, LandsAsItsTileOrDropsWhenItCannot) {
    struct Row {
        const char* name;
        Tile* under; // what stands on the ground where it lands
        bool placed;
        int drops;
    } rows[] = {
        {"a free spot", nullptr, true, 0},
        {"on a half slab", Tile::stoneSlabHalf, false, 1},
    };
    int x = 4;
    for (const Row& r : rows) {
        x += 4;
        fill(x, GROUND, 8, x, GROUND, 8, r.under);
        FallingTile* e = fallFrom(x, GROUND + 6, 8, Tile::sand, 0);
        e->tileData = 0;
        FallingTile* g = fallFrom(x + 1, GROUND + 6, 8, Tile::cloth, 5);
        // The landing cell may be filled after the entity is made, because nothing has ticked yet.
        fill(x + 1, GROUND, 8, x + 1, GROUND, 8, r.under);
        const int lived = tickUntilGone(e);
        tickUntilGone(g);
        // Far below the 101 ticks of a fall without a floor, so the tile really landed and did not
        // time out.
        EXPECT_LT(lived, 40) << r.name;
        EXPECT_EQ(level->getTile(x, GROUND + 6, 8), 0) << r.name << ": the start cell is emptied";
        EXPECT_EQ(level->getTile(x, GROUND, 8) == Tile::sand->id, r.placed) << r.name;
        EXPECT_EQ(items(Tile::sand->id), r.drops) << r.name;
        if (r.placed) {
            EXPECT_EQ(level->getTile(x + 1, GROUND, 8), Tile::cloth->id) << r.name;
            EXPECT_EQ(level->getData(x + 1, GROUND, 8), 5) << r.name << ": with its data";
        }
        clearDrops();
    }
}

TEST_F(FallingTileEntityTest, GoneWithoutATraceWhenItsTileWasReplacedOrItFallsTooLong) {
    FallingTile* replaced = fallFrom(8, GROUND + 6, 8, Tile::sand, 0);
    fill(8, GROUND + 6, 8, 8, GROUND + 6, 8, Tile::rock); // a player got there first
    // Gone in its very first tick, before it could touch the start cell.
    EXPECT_EQ(tickUntilGone(replaced), 1);
    EXPECT_EQ(level->getTile(8, GROUND + 6, 8), Tile::rock->id) << "the new tile stays";

    fill(12, 0, 12, 12, GROUND - 1, 12, nullptr); // a hole without a floor
    FallingTile* deep = fallFrom(12, GROUND, 12, Tile::gravel, 0);
    // A tile that finds no floor lives through 100 ticks and goes in the next. The item count at
    // the end shows that it leaves no drop either.
    EXPECT_EQ(tickUntilGone(deep), 101);

    FallingTile nothing(level.get(), 20.5f, 70.5f, 20.5f, 0, 0);
    nothing.tick();
    EXPECT_TRUE(nothing.removed) << "a falling tile of air";

    EXPECT_EQ(items(Tile::sand->id) + items(Tile::gravel->id), 0);
}

TEST_F(FallingTileEntityTest, ClientsOnlyMoveIt) {
    auto client = makeLevel(true);
    loadChunks(*client);
    client->setTileAndDataNoUpdate(8, GROUND + 6, 8, Tile::sand->id, 0);
    FallingTile e(client.get(), 8.5f, GROUND + 6.5f, 8.5f, Tile::sand->id, 0);
    // Longer than the 101 ticks that end a fall on the host, so the time limit must not remove it
    // on a client either.
    for (int t = 0; t < 200; t++) e.tick();
    EXPECT_FALSE(e.removed);
    EXPECT_TRUE(e.onGround);
    EXPECT_EQ(client->getTile(8, GROUND + 6, 8), Tile::sand->id) << "the host takes the tile";
    EXPECT_EQ(client->getTile(8, GROUND, 8), 0);
}

TEST_F(FallingTileEntityTest, SettingsOfBothKinds) {
    FallingTile f(level.get(), 8.5f, 70.5f, 8.5f, Tile::sand->id, 0);
    PrimedTnt t(level.get(), 8.5f, 70.5f, 8.5f);
    Entity* both[] = {&f, &t};
    for (Entity* e : both) {
        EXPECT_TRUE(e->blocksBuilding);
        EXPECT_FALSE(e->makesStepSounds);
        EXPECT_EQ(e->getShadowRadius(), 0.0f);
        EXPECT_NEAR(e->box.maxX - e->box.minX, 0.98f, 1e-5f);
        EXPECT_NEAR(e->box.minY, 70.5f - 0.49f, 1e-5f);
        EXPECT_TRUE(e->isPickable());
        // Both entities are locals: remove marks them and they can still be asked, which is what
        // the pickable check relies on.
        e->remove();
        EXPECT_FALSE(e->isPickable());
    }
    EXPECT_EQ(f.rendererId, 20);
    EXPECT_EQ(t.rendererId, 2);
    EXPECT_EQ(t.fuse, 80);
    EXPECT_FLOAT_EQ(t.motionY, 0.2f);
    EXPECT_LE(t.motionZ, -0.0198f) << "the kick points almost straight along -z";
}

// The fuse is counted down before it is tested, so 80 goes off on tick 80. Both 1 and 0 go off on
// the first tick, since 0 drops to -1 and still counts as run out.
TEST_F(FallingTileEntityTest, APrimedExplosiveGoesOffWhenItsFuseRunsOut) {
    struct Row {
        const char* name;
        int fuse;
        int explodesAt;
    } rows[] = {{"fresh", 80, 80}, {"loaded with fuse 1", 1, 1}, {"loaded with fuse 0", 0, 1}};
    for (const Row& r : rows) {
        // The rows share one listener, so earlier explosions have to be forgotten.
        effects.sounds.clear();
        auto* t = new PrimedTnt(level.get(), 8.5f, GROUND + 0.5f, 8.5f);
        t->fuse = r.fuse;
        level->addEntity(t);
        EXPECT_EQ(tickUntilGone(t), r.explodesAt) << r.name;
        EXPECT_EQ(soundCount("random.explode"), 1) << r.name;
    }
}

TEST_F(FallingTileEntityTest, OnAClientTheFuseRunsOutWithoutABlast) {
    auto client = makeLevel(true);
    loadChunks(*client);
    EffectListener heard;
    client->addListener(&heard);
    PrimedTnt t(client.get(), 8.5f, GROUND + 0.5f, 8.5f);
    for (int i = 0; i < 100; i++) t.tick();
    EXPECT_FALSE(t.removed);
    // The countdown does not stop at 0 on a client: 80 - 100 = -20.
    EXPECT_EQ(t.fuse, -20);
    EXPECT_EQ(heard.count(3), 100) << "smoke every tick";
    for (const std::string& s : heard.sounds) EXPECT_NE(s, "random.explode");
    // The listener is destroyed before the level it was added to, so it is taken off first.
    client->removeListener(&heard);
}
