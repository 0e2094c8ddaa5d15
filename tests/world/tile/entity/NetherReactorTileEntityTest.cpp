/*
 * Builds a Nether reactor from its block pattern, lights it and follows the run to its end, along
 * with the helpers that decide waves, drops and enemies. Time is counted in ticks, 20 to a second,
 * so a step at second 7 is checked after 140 ticks. The long test runs one reactor through all its
 * stages, and each run call adds to the ticks before it. Only the reactor is ticked there, so
 * dropped items and mobs stay as they were spawned.
 */
#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/entity/item/ItemEntity.h"
#include "world/item/Item.h"
#include "world/support/RealLevel.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/NetherReactorTileEntity.h"

using namespace testworld;

namespace {

class NetherReactorTileEntityTest : public RealLevelTest {
protected:
    static constexpr int X = 128, Y = 40, Z = 128;

    // Places the 3 x 3 x 3 pattern centred on X, Y, Z: pattern cell (0, 0, 0) lands at X - 1, Y -
    // 1, Z - 1. Cell (1, 1, 1) is the reactor block itself, whose tile entity is returned.
    NetherReactorTileEntity* build() {
        NetherReactorPattern pattern;
        for (int l = 0; l < 3; l++) {
            for (int i = 0; i < 3; i++) {
                for (int k = 0; k < 3; k++) {
                    level->setTile(X + i - 1, Y - 1 + l, Z + k - 1, pattern.getTileAt(l, i, k), 3);
                }
            }
        }
        auto* te = static_cast<NetherReactorTileEntity*>(level->getTileEntity(X, Y, Z));
        return te;
    }
    void run(NetherReactorTileEntity* r, int ticks) {
        for (int i = 0; i < ticks; i++) r->tick();
    }
    int items() { return entitiesOfType(64); }
    int pigZombies() {
        int n = 0;
        // Dead or removed mobs can still be in the list, so only living ones are counted.
        for (Entity* e : level->entities) n += e->getEntityTypeId() == 36 && e->isAlive() ? 1 : 0;
        return n;
    }
    // Layers count from the bottom: 0 is Y - 1, 1 is the reactor's own level and 2 is Y + 1. dx
    // and dz run from -1 to 1 around the reactor.
    int tileAtLayer(int layer, int dx, int dz) { return level->getTile(X + dx, Y - 1 + layer, Z + dz); }
};

} // namespace

TEST_F(NetherReactorTileEntityTest, PatternTable) {
    NetherReactorPattern p;
    EXPECT_EQ(p.getTileAt(0, 0, 0), 41);
    EXPECT_EQ(p.getTileAt(0, 1, 1), 4);
    EXPECT_EQ(p.getTileAt(1, 1, 1), 247);
    EXPECT_EQ(p.getTileAt(1, 0, 1), 0);
    EXPECT_EQ(p.getTileAt(2, 0, 0), 0);
    EXPECT_EQ(p.getTileAt(2, 1, 0), 4);
    // Pattern cells can be changed, but only in this local copy; build makes its own.
    p.setTileAt(2, 1, 0, 9);
    EXPECT_EQ(p.getTileAt(2, 1, 0), 9);
}

TEST_F(NetherReactorTileEntityTest, TheWholeRunWithItsStepsWavesAndEnding) {
    // Pig zombies appear only above peaceful, so the difficulty is set before the run.
    level->difficulty = 2;
    NetherReactorTileEntity* r = build();
    ASSERT_NE(r, nullptr);
    r->lightItUp(X, Y, Z);
    // The block's data tracks the stage: 1 while running and 2 once finished.
    EXPECT_EQ(level->getData(X, Y, Z), 1);
    EXPECT_TRUE(level->nightMode);
    EXPECT_EQ(level->getTile(X + 8, Y, Z), Tile::netherrack->id) << "the dome's wall";
    EXPECT_EQ(level->getTile(X + 4, Y, Z), 0) << "a cleared room";
    EXPECT_EQ(level->getTile(X, Y - 3, Z + 8), Tile::netherrack->id) << "the floor";
    EXPECT_EQ(tileAtLayer(0, 0, 0), Tile::stoneBrick->id) << "the structure is kept";

    const int glowing = Tile::glowingObsidian->id;
    run(r, 40); // second 2
    EXPECT_EQ(tileAtLayer(0, 0, 0), glowing) << "layer 0 stone first";
    EXPECT_EQ(tileAtLayer(0, -1, -1), Tile::goldBlock->id);
    EXPECT_EQ(tileAtLayer(1, -1, -1), Tile::stoneBrick->id);
    run(r, 40); // second 4
    EXPECT_EQ(tileAtLayer(1, -1, -1), glowing);
    EXPECT_EQ(tileAtLayer(1, -1, 0), 0) << "air cells stay air";
    EXPECT_EQ(tileAtLayer(2, 0, 0), glowing);
    run(r, 60); // second 7
    EXPECT_EQ(tileAtLayer(0, -1, -1), glowing) << "gold at second 7";

    // Stops at tick 199, one before second 10, to show that the wave does not come early.
    run(r, 199 - 140);
    EXPECT_EQ(items(), 0);
    r->tick(); // second 10: the first wave
    // An early wave has 15 items and 2 pig zombies.
    EXPECT_EQ(items(), 15);
    EXPECT_EQ(pigZombies(), 2);
    for (Entity* e : level->entities) {
        auto* item = dynamic_cast<ItemEntity*>(e);
        if (item == nullptr) continue;
        EXPECT_EQ(item->pickupDelay, 10);
        // Items start old, with 600 ticks of life left, so uncollected drops vanish sooner than
        // usual.
        EXPECT_EQ(item->age, item->getLifeTime() - 600);
        // Squared distance avoids a root: 9 to 49 means 3 to 7 blocks from the reactor, with 0.01
        // allowed for rounding.
        const float d2 = (item->x - X) * (item->x - X) + (item->z - Z) * (item->z - Z);
        EXPECT_GE(d2, 9.0f - 0.01f);
        EXPECT_LT(d2, 49.0f + 0.01f);
        EXPECT_FLOAT_EQ(item->y, (float)(Y - 1));
    }
    run(r, 60); // second 13: the second wave
    EXPECT_EQ(items(), 30);
    // The limit is 3 pig zombies nearby. Two are alive already, so the wave's 2 are cut to 1.
    EXPECT_EQ(pigZombies(), 3) << "only one free slot left for the second wave";

    // 260 ticks have passed, so this brings the total to 920, or second 46. The run ends on the
    // tick after.
    run(r, 920 - 260);
    EXPECT_EQ(r->progress, 920);
    EXPECT_FALSE(r->hasFinished);
    EXPECT_EQ(tileAtLayer(2, 0, 0), Tile::obsidian->id) << "obsidian from the top at 43..45";
    EXPECT_EQ(tileAtLayer(1, -1, 0), Tile::obsidian->id) << "air cells of the pattern too";
    r->tick(); // the 921st tick
    EXPECT_TRUE(r->hasFinished);
    EXPECT_EQ(level->getData(X, Y, Z), 2);
    EXPECT_FALSE(level->nightMode);
    int obsidian = 0;
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            for (int dz = -1; dz <= 1; dz++) {
                obsidian += level->getTile(X + dx, Y + dy, Z + dz) == Tile::obsidian->id ? 1 : 0;
            }
        }
    }
    // All 27 cells of the cube except the reactor in the middle, air cells of the pattern
    // included.
    EXPECT_EQ(obsidian, 26);
    EXPECT_EQ(level->getTile(X, Y, Z), Tile::netherReactor->id);

    // A finished reactor cannot be lit again.
    r->lightItUp(X, Y, Z);
    EXPECT_EQ(level->getData(X, Y, Z), 2);
    EXPECT_FALSE(level->nightMode);
}

// 200 ticks reach exactly the first wave, so the items show that it came and only the mobs were
// held back.
TEST_F(NetherReactorTileEntityTest, PeacefulDropsItemsButNoPigZombies) {
    level->difficulty = 0;
    NetherReactorTileEntity* r = build();
    r->lightItUp(X, Y, Z);
    run(r, 200);
    EXPECT_EQ(items(), 15);
    EXPECT_EQ(pigZombies(), 0);
}

// Free slots are 3 minus the living pig zombies nearby. The result is not cut at 0: four nearby
// give -1, so callers must cope with a negative number.
TEST_F(NetherReactorTileEntityTest, FreeSlotsCountLivingPigZombiesNearby) {
    NetherReactorTileEntity* r = build();
    struct Row {
        const char* name;
        int near, far;
        int free;
    } rows[] = {{"none", 0, 0, 3}, {"two near", 2, 0, 1}, {"far ones do not count", 0, 4, 3},
                {"four near", 4, 0, -1}};
    for (const Row& row : rows) {
        // Each row needs an empty level. Without this the two near mobs of the second row would
        // still count in the third and turn its 3 into 1.
        for (Entity* e : level->entities) e->remove();
        level->tickEntities();
        for (int i = 0; i < row.near; i++) {
            Mob* m = maker.createMob(36, level.get());
            m->setPos((float)X + 2, (float)Y, (float)Z);
            level->addEntity(m);
        }
        for (int i = 0; i < row.far; i++) {
            Mob* m = maker.createMob(36, level.get());
            m->setPos((float)X + 20, (float)Y, (float)Z);
            level->addEntity(m);
        }
        EXPECT_EQ(r->numOfFreeEnemySlots(), row.free) << row.name;
    }
}

TEST_F(NetherReactorTileEntityTest, WaveTablesAndRareItems) {
    NetherReactorTileEntity* r = build();
    for (int sec = 0; sec < 50; sec++) {
        const bool wave = sec == 10 || sec == 13 || sec == 20 || sec == 22 || sec == 25 ||
                          sec == 30 || sec == 34 || sec == 36 || sec == 38 || sec == 40;
        EXPECT_EQ(NetherReactorTileEntity::checkLevelChange(sec), wave) << sec;
    }
    for (int w = 1; w <= 3; w++) {
        EXPECT_EQ(r->getNumItemsPerLevel(w), 15);
        EXPECT_EQ(r->getNumEnemiesPerLevel(w), 2);
    }
    // Later levels draw random amounts, so many draws are checked against the upper bound rather
    // than one exact value.
    for (int i = 0; i < 200; i++) {
        EXPECT_LE(r->getNumItemsPerLevel(5), 37);
        EXPECT_LE(r->getNumItemsPerLevel(9), 24);
        EXPECT_LE(r->getNumEnemiesPerLevel(4), 1);
        EXPECT_EQ(r->getNumEnemiesPerLevel(7), 0);
    }
    const Item* rare[] = {Item::arrow, Item::bed,  Item::bone,     Item::bow,
                          Item::bowl,  Item::feather, Item::painting, Item::door_wood};
    for (int i = 0; i < 200; i++) {
        const ItemInstance item = r->GetLowOddsSpawnItem();
        // Items are compared by pointer, which works because each kind is one shared Item object.
        EXPECT_NE(std::find(std::begin(rare), std::end(rare), item.item), std::end(rare));
        EXPECT_EQ(item.count, 1);
    }
}

TEST_F(NetherReactorTileEntityTest, SavedRunResumesAndRestoresNightMode) {
    level->difficulty = 2;
    NetherReactorTileEntity* r = build();
    r->lightItUp(X, Y, Z);
    // 123 ticks is second 6, before the first wave at second 10, so waveCount is still 0 after
    // loading.
    run(r, 123);
    CompoundTag tag;
    // Turned off by hand so that the check after save can show save switching it on again.
    level->setNightMode(false);
    ASSERT_TRUE(r->save(&tag));
    EXPECT_TRUE(level->nightMode) << "saving a running reactor puts night mode back";
    EXPECT_EQ(tag.getString("id"), "NetherReactor");
    EXPECT_EQ(tag.getShort("Progress"), 123);
    EXPECT_EQ(tag.getByte("IsInitialized"), 1);
    EXPECT_EQ(tag.getByte("HasFinished"), 0);

    NetherReactorTileEntity loaded;
    loaded.load(&tag);
    EXPECT_EQ(loaded.progress, 123);
    EXPECT_TRUE(loaded.isInitialized);
    EXPECT_EQ(loaded.waveCount, 0);

    CompoundTag idle;
    idle.putByte("IsInitialized", 0);
    // A progress value without the started flag must be ignored, or an unlit reactor would begin
    // partway through.
    idle.putShort("Progress", 500);
    NetherReactorTileEntity fresh;
    fresh.load(&idle);
    EXPECT_EQ(fresh.progress, 0) << "progress is read only for a started run";
}
