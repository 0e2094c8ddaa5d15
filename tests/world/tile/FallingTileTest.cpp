/*
 * Checks when sand and gravel fall, by which of two ways, and what is left afterwards. With the
 * instaFall flag set, or with the surrounding chunks not loaded, the tile moves to its landing
 * place at once; otherwise a FallingTile entity carries it down over later ticks. Tests choose the
 * way through the flag, loadWide and the x they use, and place tiles without updates when they
 * want to trigger the fall themselves. The flag is static and outlives a level, so a test that
 * sets it must clear it again.
 */
#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/support/NaturalWorld.h"

using namespace testworld;

namespace {

class FallingTileTest : public NaturalWorld {
protected:
    static constexpr int Y = GROUND;

    // Loads chunk row and column 4 too, so that x, z = 32 has every chunk
    // within 32 tiles.
    void loadWide() {
        // From x = 32, a reach of 32 tiles ends at 64, which is the first column of chunk 64 / 16
        // = 4; without this row and column the instant fall would be taken.
        for (int c = 0; c <= 4; c++) {
            level->getChunk(4, c);
            level->getChunk(c, 4);
        }
        settleLight();
    }

    int fallingEntities() {
        int n = 0;
        // Counts entities by type, whether or not they are still moving, so one that has landed is
        // included as long as it stays in the list.
        for (Entity* e : level->entities) n += dynamic_cast<FallingTile*>(e) != nullptr ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(FallingTileTest, HeavyTilesFallThroughAirWaterLavaAndFire) {
    struct Row {
        const char* name;
        Tile* heavy;
        Tile* below; // null: air
        bool falls;
    } rows[] = {
        {"sand over air", Tile::sand, nullptr, true},
        {"gravel over water", Tile::gravel, Tile::calmWater, true},
        {"sand over lava", Tile::sand, Tile::calmLava, true},
        {"sand over fire", Tile::sand, Tile::fire, true},
        {"sand over stone", Tile::sand, Tile::rock, false},
        {"sand over a torch", Tile::sand, Tile::torch, false},
    };
    // The instant way lets the result be read straight after checkSlide, with no entity to run.
    HeavyTile::instaFall = true;
    for (const Row& r : rows) {
        makeLevel();
        level->setTileAndDataNoUpdate(32, Y, 32, r.below != nullptr ? r.below->id : 0, 5);
        level->setTileAndDataNoUpdate(32, Y + 1, 32, r.heavy->id, 0);
        static_cast<HeavyTile*>(r.heavy)->checkSlide(level.get(), 32, Y + 1, 32);
        // A tile that falls has left its cell; one that does not is still there, so a single
        // comparison serves both outcomes.
        EXPECT_EQ(level->getTile(32, Y + 1, 32) != r.heavy->id, r.falls) << r.name;
        if (r.falls) {
            // Water, lava and fire give way to the tile, which ends up in their cell because the
            // ground lies right below it.
            EXPECT_EQ(level->getTile(32, Y, 32), r.heavy->id) << r.name;
        }
    }
    HeavyTile::instaFall = false;
}

// Each row leaves one cause for the instant fall. The first loads the wide area, so only the flag
// can bring it about; the second leaves the flag off and uses x = 60, whose reach to 92 goes past
// the loaded chunks. The tile starts with data 3 and must land with 0.
TEST_F(FallingTileTest, InstantFallLandsOnTheFirstTileBelowWithDataZero) {
    struct Row {
        const char* name;
        bool instaFlag;
        int x;
        bool wide;
    } rows[] = {
        {"flag set", true, 32, true},
        {"surroundings not loaded", false, 60, false},
    };
    for (const Row& r : rows) {
        makeLevel();
        if (r.wide) loadWide();
        HeavyTile::instaFall = r.instaFlag;
        level->setTileAndDataNoUpdate(r.x, 70, 32, Tile::sand->id, 3);
        Tile::sand->tick(level.get(), r.x, 70, 32, &level->random);
        HeavyTile::instaFall = false;
        EXPECT_EQ(level->getTile(r.x, 70, 32), 0) << r.name;
        EXPECT_EQ(level->getTile(r.x, Y, 32), Tile::sand->id) << r.name;
        EXPECT_EQ(level->getData(r.x, Y, 32), 0) << r.name;
        EXPECT_EQ(fallingEntities(), 0) << r.name;
    }
    // Falling into the void is the end of it.
    makeLevel();
    for (int y = 0; y < Y; y++) level->setTileAndDataNoUpdate(60, y, 40, 0, 0);
    // Placed after the column is emptied, so that the loop cannot wipe it. With no tile below to
    // land on, the gravel must vanish and not settle at y 0.
    level->setTileAndDataNoUpdate(60, 10, 40, Tile::gravel->id, 0);
    Tile::gravel->tick(level.get(), 60, 10, 40, &level->random);
    for (int y = 0; y <= 10; y++) EXPECT_EQ(level->getTile(60, y, 40), 0) << y;
}

TEST_F(FallingTileTest, WithTheWorldAroundLoadedAFallingEntityCarriesTheTileDown) {
    loadWide();
    // Unlike the NoUpdate calls, this one leads to a scheduled tick, so the sand is still in place
    // until the level runs.
    level->setTileAndData(32, 75, 32, Tile::sand->id, 0, 3);
    EXPECT_EQ(level->getTile(32, 75, 32), Tile::sand->id) << "waits for its tick";
    // The result is compared with 20000 so that a world that never comes to rest fails here,
    // before the landing checks.
    ASSERT_LT(runUntilQuiet(), 20000);
    EXPECT_EQ(level->getTile(32, 75, 32), 0);
    EXPECT_EQ(level->getTile(32, Y, 32), Tile::sand->id);
    // The entity is still listed after landing, hence a count of 1 while anyFalling is false.
    EXPECT_EQ(fallingEntities(), 1);
    EXPECT_FALSE(anyFalling());
    // A stack: both tiles fall and land on each other.
    level->setTileAndData(40, 80, 40, Tile::gravel->id, 0, 3);
    // Gravel is the lower tile and must land first, at Y, so that the sand comes to rest on it at
    // Y + 1 and the order is kept.
    level->setTileAndData(40, 81, 40, Tile::sand->id, 0, 3);
    ASSERT_LT(runUntilQuiet(), 20000);
    EXPECT_EQ(level->getTile(40, Y, 40), Tile::gravel->id);
    EXPECT_EQ(level->getTile(40, Y + 1, 40), Tile::sand->id);
    EXPECT_EQ(level->getTile(40, 80, 40), 0);
    EXPECT_EQ(level->getTile(40, 81, 40), 0);
}

TEST_F(FallingTileTest, AClientLevelNeverMakesATileFallByItself) {
    makeLevel(0, true);
    level->setTileAndDataNoUpdate(32, 70, 32, Tile::sand->id, 0);
    // The same sand over air would drop in a level that is not a client's. The wide area is not
    // loaded either, so the instant way must be closed to a client as well as the entity.
    Tile::sand->tick(level.get(), 32, 70, 32, &level->random);
    EXPECT_EQ(level->getTile(32, 70, 32), Tile::sand->id);
    EXPECT_EQ(fallingEntities(), 0);
}

// Read as a signed byte, an id above 127 would turn negative, as 201 would become 201 - 256 = -55.
// An id that names no tile is read as 0, while data and fall time are kept.
TEST_F(FallingTileTest, SavedTileIdsAreReadUnsignedAndMustNameATile) {
    struct Row {
        const char* name;
        int savedId;
        int readId;
    } rows[] = {
        {"sand", Tile::sand->id, Tile::sand->id},
        {"an id above 127", Tile::beetroot->id, Tile::beetroot->id},
        {"an id without a tile", 201, 0},
        {"air", 0, 0},
    };
    for (const Row& r : rows) {
        FallingTile saved(level.get(), 32.5f, 70.5f, 32.5f, r.savedId, 3);
        saved.fallTime = 7;
        CompoundTag tag;
        saved.addAdditonalSaveData(&tag);
        // Starts with id and data 0, so the values checked below can come only from the tag.
        FallingTile loaded(level.get(), 32.5f, 70.5f, 32.5f, 0, 0);
        loaded.readAdditionalSaveData(&tag);
        EXPECT_EQ(loaded.tileId, r.readId) << r.name;
        EXPECT_EQ(loaded.tileData, 3) << r.name;
        EXPECT_EQ(loaded.fallTime, 7) << r.name;
        if (r.readId == 0) {
            // With tile id 0 there is nothing to carry, so the entity must remove itself on its
            // first tick.
            loaded.tick();
            EXPECT_TRUE(loaded.removed) << r.name;
        }
    }
}

TEST_F(FallingTileTest, PreparingTheLevelKeepsTheTicksOfHeavyTilesThatCanFall) {
    // Ticks of different tiles side by side, as decoration leaves them: a
    // heavy tile's tick stays only where it could fall, whatever tile came
    // before it; a tick whose tile has gone is dropped; other tiles keep
    // their own rule. (name, scheduled tile, tile there, tile below, height)
    struct Row {
        const char* name;
        Tile* scheduled;
        Tile* there;
        Tile* below; // null: air
        int y;
        bool kept;
    };
    const Row rows[] = {
        {"gravel over stone", Tile::gravel, Tile::gravel, Tile::rock, Y + 1, false},
        {"gravel over air", Tile::gravel, Tile::gravel, nullptr, Y + 1, true},
        {"sand over water", Tile::sand, Tile::sand, Tile::calmWater, Y + 1, true},
        {"gravel over lava", Tile::gravel, Tile::gravel, Tile::calmLava, Y + 1, true},
        {"sand over fire", Tile::sand, Tile::sand, Tile::fire, Y + 1, true},
        {"gravel over a torch", Tile::gravel, Tile::gravel, Tile::torch, Y + 1, false},
        {"sand over sand", Tile::sand, Tile::sand, Tile::sand, Y + 1, false},
        {"gravel gone to stone", Tile::gravel, Tile::rock, nullptr, Y + 1, false},
        {"gravel at the floor", Tile::gravel, Tile::gravel, nullptr, 0, true},
        {"still lava", Tile::calmLava, Tile::calmLava, Tile::rock, Y + 1, true},
        {"still water", Tile::calmWater, Tile::calmWater, Tile::rock, Y + 1, false},
    };
    loadWide();
    const int count = (int)(sizeof rows / sizeof rows[0]);
    for (int i = 0; i < count; i++) {
        const Row& r = rows[i];
        // Leaves an empty column between rows, from x = 20 to 40 for the eleven of them, so that
        // one row's tiles do not touch the next.
        const int x = 20 + 2 * i;
        const int below = r.below != nullptr ? r.below->id : 0;
        // At y 0 there is no cell below to fill, and the table still expects that tick to be kept.
        if (r.y > 0) level->setTileAndDataNoUpdate(x, r.y - 1, 32, below, 0);
        level->setTileAndDataNoUpdate(x, r.y, 32, r.there->id, 0);
        level->addToTickNextTick(x, r.y, 32, r.scheduled->id, 5);
        ASSERT_TRUE(level->getPendingTickDue(x, r.y, 32, r.scheduled->id).has_value()) << r.name;
    }
    // One call handles the ticks of all rows together, so a decision carried over from one tick to
    // the next would show up as a wrong row.
    level->prepare();
    for (int i = 0; i < count; i++) {
        const Row& r = rows[i];
        // Asks for the scheduled tile's id, not that of the tile now there, or the row whose
        // gravel turned to stone would pass for the wrong reason.
        const bool pending = level->getPendingTickDue(20 + 2 * i, r.y, 32, r.scheduled->id).has_value();
        EXPECT_EQ(pending, r.kept) << r.name;
    }
}
