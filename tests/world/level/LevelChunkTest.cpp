/*
 * Checks a chunk's storage, height map, sky light, change marks, hooks, entities and tile
 * entities. Most tests work on chunk (2, 3) of a fresh level, so local (1, 1) is world column (33,
 * 49), and the hooks report world coordinates. Raw setters only store an id and need
 * recalcHeightmap afterwards; the ordinary setters also update height and light, run hooks and
 * mark sections. Hooks and the listener write to one shared log, which makes their relative order
 * visible. Tests clear the log or the update marks before the step they examine.
 */
#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include <string>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "math/AABB.h"
#include "math/Random.h"
#include "world/entity/Entity.h"
#include "world/level/LightLayer.h"
#include "world/level/chunk/DataLayer.h"
#include "world/level/chunk/EmptyLevelChunk.h"
#include "world/tile/EntityTile.h"
#include "world/tile/entity/TileEntity.h"
#include "world/tile/entity/TileEntityFactory.h"

using namespace testworld;

namespace {

class TypedEntity : public Entity {
public:
    // Both answers are given by the test, so queries by type and by base type can be told apart
    // without real mobs.
    TypedEntity(int type, int base) : type(type), base(base) {}
    int getEntityTypeId() const override { return type; }
    int getCreatureBaseType() const override { return base; }
    void place(float px, float py, float pz) {
        setPos(px, py, pz);
        // Set after setPos, so the box is this one whatever setPos leaves: 0.6 wide, 1.8 high,
        // with its bottom at py.
        box = AABB(px - 0.3f, py, pz - 0.3f, px + 0.3f, py + 1.8f, pz + 0.3f);
    }
    int type, base;
};

class ChunkTest : public WorldTest {
protected:
    void SetUp() override {
        level = makeLevel();
        chunk = level->getChunk(2, 3);
    }
    std::unique_ptr<Level> level;
    // Borrowed from the level, which owns the chunk; it is valid only as long as the level is.
    LevelChunk* chunk = nullptr;
};

} // namespace

// The index is x * 2048 + z * 128 + y, so the last cell is 30720 + 1920 + 127 = 32767. Two cells
// share a byte in a DataLayer, hence 16384 bytes for 32768 cells.
TEST(DataLayerTest, CellIndexAndNibbleLayout) {
    struct Row {
        const char* name;
        int x, y, z;
        int index;
    } rows[] = {
        {"origin", 0, 0, 0, 0},      {"y is the fastest axis", 0, 1, 0, 1},
        {"z steps by a column", 0, 0, 1, 128}, {"x steps by a slice", 1, 0, 0, 2048},
        {"last cell", 15, 127, 15, 32767},
    };
    for (const Row& r : rows) EXPECT_EQ(LevelChunk::cellIndex(r.x, r.y, r.z), r.index) << r.name;

    DataLayer layer(LevelChunk::CELLS);
    EXPECT_EQ(layer.length, 16384);
    layer.data[0] = 0xA0; // high nibble belongs to index 1
    // Only the low four bits of the value may be stored: 0x1F becomes F. Written to the low half
    // it turns 0xA0 into 0xAF, and a stray fifth bit would spoil the neighbour at index 1.
    layer.set(0, 0, 0, 0x1F);
    EXPECT_EQ(layer.data[0], 0xAF) << "even index: low nibble, high kept";
    layer.data[1] = 0x05;
    // Index 3 is the high half of byte 1, so 0x05 becomes 0xF5 and index 2 keeps its 5.
    layer.set(0, 3, 0, 0x1F);
    EXPECT_EQ(layer.data[1], 0xF5) << "odd index: high nibble, low kept";
    EXPECT_EQ(layer.get(0, 0, 0), 15);
    EXPECT_EQ(layer.get(0, 1, 0), 10);
    EXPECT_EQ(layer.get(0, 2, 0), 5);
    EXPECT_EQ(layer.get(0, 3, 0), 15);
}

// The height is one above the highest tile that takes away light, and 0 when there is none. The
// search starts below 127, so a tile in the top layer leaves 0. Each row has its own column along
// x.
TEST_F(ChunkTest, HeightMapRule) {
    struct Row {
        const char* name;
        int id;
        int y; // -1: no tile
        int height;
    } rows[] = {
        {"air everywhere", 0, -1, 0},
        {"blocking tile at 126", STONE, 126, 127},
        {"tile at 127 is ignored", STONE, 127, 0},
        {"tile at the bottom", STONE, 0, 1},
        {"transparent tile does not count", GLASS, 50, 0},
        {"dimming tile counts", LEAVES, 60, 61},
    };
    int lx = 0;
    for (const Row& r : rows) {
        if (r.y >= 0) chunk->setTileRaw(lx, r.y, 0, r.id);
        lx++;
    }
    // Raw writes leave the height map alone, so it has to be rebuilt before the heights are read.
    chunk->recalcHeightmap();
    lx = 0;
    for (const Row& r : rows) {
        EXPECT_EQ(chunk->getHeightmap(lx, 0), r.height) << r.name;
        lx++;
    }
    EXPECT_FALSE(chunk->unsaved) << "a height map rebuild is not a change";
}

TEST_F(ChunkTest, SkyColumnOfHeightMapRebuild) {
    // Built on the spot and not fetched from the level, so no earlier light pass has touched it
    // and each nonzero value comes from the rebuild.
    LevelChunk fresh(level.get(), 7, 7); // all light zero
    fresh.setTileRaw(0, 60, 0, STONE);
    fresh.setTileRaw(1, 60, 0, LEAVES); // dims by 1
    fresh.recalcHeightmap();
    // Light enters at 15 and loses what each tile blocks: the leaves cut it to 14, and the air
    // below takes nothing more. Stone stops it, so the stone's own cell and those beneath stay 0.
    struct Row {
        const char* name;
        int x, y;
        int sky;
    } rows[] = {
        {"open sky", 0, 100, 15}, {"just above stone", 0, 61, 15}, {"stone cell", 0, 60, 0},
        {"below stone", 0, 30, 0}, {"leaves cell", 1, 60, 14},    {"below leaves", 1, 59, 14},
        {"bottom is never written", 2, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(fresh.getBrightness(LightLayer::Sky, r.x, r.y, 0), r.sky) << r.name;
    }
}

// Open air is passed over in strides: a column's single tile is found at
// every height, under air and under a pane that lets all light through.
TEST_F(ChunkTest, HeightAndSkyOfAColumnWithItsTileAtAnyHeight) {
    for (int h = 0; h < 128; h++) {
        SCOPED_TRACE("tile at " + std::to_string(h));
        LevelChunk fresh(level.get(), 7, 7);
        fresh.setTileRaw(0, h, 0, STONE);
        fresh.setTileRaw(1, h, 0, STONE);
        // The pane stands five cells above the stone when it fits, so for h up to 122. It must
        // change neither height nor light, which is why both columns share the same expectations.
        if (h + 5 <= 127) fresh.setTileRaw(1, h + 5, 0, GLASS);
        fresh.recalcHeightmap();
        for (int x = 0; x < 2; x++) {
            // A tile at 127 gives height 0, yet the light pass still sees it: y > h is then never
            // true and each checked cell must be dark.
            EXPECT_EQ(h == 127 ? 0 : h + 1, fresh.getHeightmap(x, 0)) << "column " << x;
            for (int y = 1; y < 128; y++) {
                EXPECT_EQ(y > h ? 15 : 0, fresh.getBrightness(LightLayer::Sky, x, y, 0))
                    << "column " << x << ", height " << y;
            }
        }
    }
}

// Each column keeps one byte with a bit for each 16-high section, and a write sets bit y / 16: y
// 40 gives bit 2, y 100 gives bit 6.
TEST_F(ChunkTest, UpdateMapBitsFromTileSetters) {
    struct Row {
        int y;
        int bit;
    } rows[] = {{0, 0}, {15, 0}, {16, 1}, {40, 2}, {100, 6}, {127, 7}};
    int lz = 0;
    for (const Row& r : rows) {
        chunk->clearUpdateMap();
        EXPECT_TRUE(chunk->setTile(4, r.y, lz, STONE));
        // The shift binds tighter than the or, so the index is x + 16 * z. Moving lz on with each
        // row gives a column still free of stone, where the write is a real change.
        EXPECT_EQ(chunk->updateMap[4 | lz << 4], 1 << r.bit) << "y " << r.y;
        EXPECT_TRUE(chunk->unsaved);
        lz++;
    }
    chunk->clearUpdateMap();
    EXPECT_TRUE(chunk->setTileAndData(5, 40, 5, STONE, 3));
    EXPECT_EQ(chunk->updateMap[5 | 5 << 4], 1 << 2) << "setTileAndData marks too";

    chunk->clearUpdateMap();
    EXPECT_TRUE(chunk->setData(5, 40, 5, 7));
    EXPECT_EQ(chunk->updateMap[5 | 5 << 4], 0) << "setData marks no section";
}

TEST_F(ChunkTest, UnchangedWritesReportFalse) {
    chunk->setTile(1, 10, 1, STONE);
    // This also resets unsaved, on which the check after the repeated write relies.
    chunk->clearUpdateMap();
    log.clear();
    EXPECT_FALSE(chunk->setTile(1, 10, 1, STONE));
    EXPECT_TRUE(log.empty()) << "no hook for an unchanged tile";
    EXPECT_EQ(chunk->updateMap[1 | 1 << 4], 0);
    EXPECT_FALSE(chunk->unsaved);

    EXPECT_FALSE(chunk->setTileAndData(1, 10, 1, STONE, 0));
    EXPECT_FALSE(chunk->setData(1, 10, 1, 0)) << "same data";
    EXPECT_TRUE(chunk->unsaved) << "setData marks the chunk unsaved even unchanged";
}

// Each removal hook runs before the placement hook of the new tile, and clearing to id 0 runs a
// removal alone. The logged position is 2 * 16 + 1 = 33 and 3 * 16 + 1 = 49.
TEST_F(ChunkTest, HooksOfTileWrites) {
    log.clear();
    chunk->setTile(1, 10, 1, STONE);
    chunk->setTile(1, 10, 1, RECORDER);
    chunk->setTileAndData(1, 10, 1, RECORDER, 4); // same id, new data: both hooks again
    chunk->setTile(1, 10, 1, 0);
    const Log expected = {"place 1 33,10,49",   "remove 1 33,10,49",   "place 200 33,10,49",
                          "remove 200 33,10,49", "place 200 33,10,49", "remove 200 33,10,49"};
    EXPECT_EQ(log, expected);
    // The data was 4 before the tile was cleared, so setTile has to reset it along with the id.
    EXPECT_EQ(chunk->getData(1, 10, 1), 0);

    level->isClientSide = true;
    log.clear();
    chunk->setTile(2, 10, 2, STONE);
    chunk->setTile(2, 10, 2, RECORDER);
    EXPECT_EQ(log, (Log{"remove 1 34,10,50"})) << "a client runs removal hooks, not placement";
    level->isClientSide = false;
}

// Leaving an id without a tile runs no removal hook, and writing one runs no placement hook,
// though both writes still count as changes.
TEST_F(ChunkTest, IdsWithoutTileBehaveAsAir) {
    chunk->setTileRaw(3, 20, 3, NO_TILE);
    log.clear();
    EXPECT_TRUE(chunk->setTile(3, 20, 3, STONE));
    EXPECT_TRUE(chunk->setTile(3, 20, 3, NO_TILE));
    EXPECT_EQ(log, (Log{"place 1 35,20,51", "remove 1 35,20,51"}));
}

// The section is y / 16 held to 0 through 7, so -5 goes to the bottom section and 200 to the top
// one. Position (40, 56) lies in chunk (2, 3).
TEST_F(ChunkTest, EntitySections) {
    struct Row {
        float y;
        int section;
    } rows[] = {{-5, 0}, {0, 0}, {15.9f, 0}, {16, 1}, {40, 2}, {127, 7}, {200, 7}};
    std::vector<std::unique_ptr<TypedEntity>> es;
    for (const Row& r : rows) {
        es.push_back(std::make_unique<TypedEntity>(12, 2));
        es.back()->place(40, r.y, 56);
        chunk->addEntity(es.back().get());
        EXPECT_TRUE(es.back()->inChunk);
        EXPECT_EQ(es.back()->yChunk, r.section) << "y " << r.y;
        EXPECT_EQ(es.back()->xChunk, 2);
        EXPECT_EQ(es.back()->zChunk, 3);
    }
    EXPECT_EQ(chunk->countEntities(), 7);
    // The entity at y 16 is the only one in section 1, so that section must be empty afterwards.
    chunk->removeEntity(es[3].get());
    EXPECT_EQ(chunk->countEntities(), 6);
    EXPECT_TRUE(chunk->sectionEntities[1].empty());
    chunk->removeEntity(es[3].get());
    EXPECT_EQ(chunk->countEntities(), 6) << "removing an absent entity changes nothing";
}

TEST_F(ChunkTest, EntityQueriesChooseSectionsOrBoxes) {
    TypedEntity farPig(12, 2), nearPig(12, 2), zombie(32, 1), highPig(12, 2);
    farPig.place(47, 10, 62);  // section 0, far from the box
    nearPig.place(33, 0, 49);  // section 0, in the box
    zombie.place(33, 0.5f, 49); // section 0, other type
    highPig.place(33, 120, 49); // top section
    // The order of adding is the order of the results: the far pig comes before the near one
    // below.
    for (TypedEntity* e : {&farPig, &nearPig, &zombie, &highPig}) chunk->addEntity(e);

    const AABB lowBox(32, 0, 48, 34, 1, 50);
    std::vector<Entity*> out;
    chunk->getEntitiesOfType(12, lowBox, out);
    EXPECT_EQ(out, (std::vector<Entity*>{&farPig, &nearPig}))
        << "the box only chooses sections, so the far pig is found too";
    out.clear();
    // The zombie is the only entity with base type 1 and stands in section 0, so finding nothing
    // shows that just the top section was read.
    chunk->getEntitiesOfClass(1, AABB(0, 300, 0, 1, 301, 1), out);
    EXPECT_TRUE(out.empty()) << "a box above the world reads the top section";
    chunk->getEntitiesOfType(12, AABB(0, 300, 0, 1, 301, 1), out);
    EXPECT_EQ(out, (std::vector<Entity*>{&highPig}));

    out.clear();
    chunk->getEntities(&zombie, lowBox, out);
    EXPECT_EQ(out, (std::vector<Entity*>{&nearPig})) << "boxes overlap strictly, except skipped";
    out.clear();
    // Both bodies reach from x 32.7 to 33.3, and this box starts exactly where they end.
    chunk->getEntities(nullptr, AABB(33.3f, 0, 48, 34, 1, 50), out);
    EXPECT_TRUE(out.empty()) << "touching boxes do not overlap";
}

// Equal seeds give equal sequences, so comparing outputs reveals the seed a chunk computes. At
// chunk (0, 0) it is the level seed xor the salt; at (1, 0) two constants are added, and salt 0
// leaves that sum as it is.
TEST_F(ChunkTest, RandomSeedMix) {
    const int seed = (int)level->getSeed();
    LevelChunk* origin = level->getChunk(0, 0);
    Random a = origin->getRandom(777);
    Random b(seed ^ 777);
    for (int i = 0; i < 5; i++) EXPECT_EQ(a.genrand_int32(), b.genrand_int32());

    LevelChunk* one = level->getChunk(1, 0);
    Random c = one->getRandom(0);
    Random d(seed + 4987142 + 5947611);
    EXPECT_EQ(c.genrand_int32(), d.genrand_int32());
}

// The upper bounds are exclusive, so 3, 0, 4 to 4, 16, 5 is one column of 16 cells. It takes 16 id
// bytes and 8 for each of three nibble layers, so a copy starting at offset 10 ends at 50.
TEST_F(ChunkTest, BlockBoxCopyRoundTrip) {
    for (int y = 0; y < 16; y++) chunk->setTileAndData(3, y, 4, STONE, y & 15);
    chunk->blockLight.set(3, 5, 4, 9);
    // The filler 0xEE shows whether the copy writes ahead of its offset: byte 9 must still hold
    // it.
    std::vector<uint8_t> buf(4096, 0xEE);
    const int end = chunk->getBlocksAndData(buf.data(), 3, 0, 4, 4, 16, 5, 10);
    EXPECT_EQ(end, 10 + 16 + 8 * 3) << "ids, then data, block light and sky light";
    EXPECT_EQ(buf[9], 0xEE);
    EXPECT_EQ(buf[10], STONE);

    LevelChunk* other = level->getChunk(5, 5);
    EXPECT_EQ(other->setBlocksAndData(buf.data(), 3, 0, 4, 4, 16, 5, 10), end);
    for (int y = 0; y < 16; y++) {
        EXPECT_EQ(other->getTile(3, y, 4), STONE);
        EXPECT_EQ(other->getData(3, y, 4), y & 15);
    }
    EXPECT_EQ(other->blockLight.get(3, 5, 4), 9);
    // With x from 4 to 4 there are no cells, so the offset comes back unchanged and a caller can
    // chain calls without a special case.
    EXPECT_EQ(chunk->getBlocksAndData(buf.data(), 4, 0, 0, 4, 16, 1, 7), 7) << "empty box";
}

TEST_F(ChunkTest, EmptyChunkAnswers) {
    EmptyLevelChunk empty(level.get());
    for (int y : {0, 64, 127}) EXPECT_EQ(empty.getTile(5, y, 5), BEDROCK) << "y " << y;
    EXPECT_TRUE(empty.setTile(1, 1, 1, STONE)) << "reports a change";
    EXPECT_TRUE(empty.setTileAndData(1, 1, 1, STONE, 2));
    EXPECT_EQ(empty.getTile(1, 1, 1), BEDROCK) << "but stores nothing";
    EXPECT_FALSE(empty.setData(1, 1, 1, 3));
    EXPECT_EQ(empty.getData(1, 1, 1), 0);
    EXPECT_EQ(empty.getBrightness(LightLayer::Sky, 1, 1, 1), 7);
    EXPECT_EQ(empty.getRawBrightness(1, 1, 1, 0), 7);
    EXPECT_FALSE(empty.isSkyLit(1, 100, 1));
    EXPECT_EQ(empty.getHeightmap(1, 1), 0);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.isAt(0, 0));
    EXPECT_FALSE(empty.isAt(1, 0));
    empty.markUnsaved();
    EXPECT_FALSE(empty.shouldSave(true));
    EXPECT_EQ(empty.getTileEntity(1, 1, 1), nullptr);

    std::vector<uint8_t> buf(64, 0);
    // n = 2 * 4 * 1 = 8 cells: 8 ids and 3 * 4 nibble bytes.
    EXPECT_EQ(empty.getBlocksAndData(buf.data(), 0, 0, 0, 2, 4, 1, 3), 3 + 20);
    EXPECT_EQ(buf[3], BEDROCK);
    // Index 22 is the last of the 20 bytes and lies in the nibble part, so that part gets the
    // bedrock id as well; index 23 must stay untouched.
    EXPECT_EQ(buf[22], BEDROCK);
    EXPECT_EQ(buf[23], 0);
    EXPECT_EQ(empty.setBlocksAndData(buf.data(), 0, 0, 0, 2, 4, 1, 3), 23);
}

namespace {

// Stands in for the chest: it answers tile entity type 2, which is what the chunk has to create
// for this tile.
class TestEntityTile : public EntityTile {
public:
    TestEntityTile() : EntityTile(CHEST, Material::wood) {}
    int getTileEntityType() override { return 2; }
    bool isSolidRender() override { return false; }
};

} // namespace

TEST_F(ChunkTest, TileEntitiesOnDemandAndByIdentity) {
    tiles.add(std::make_unique<TestEntityTile>());
    TileEntity::initTileEntities();

    // Written raw, so the tile stands there with no tile entity yet and the first query has to
    // create one.
    chunk->setTileRaw(1, 70, 1, CHEST);
    TileEntity* made = chunk->getTileEntity(1, 70, 1);
    ASSERT_NE(made, nullptr) << "an entity tile without entry makes its tile entity";
    EXPECT_EQ(made->type, 2);
    EXPECT_EQ(made->x, 33);
    EXPECT_EQ(made->z, 49);
    EXPECT_EQ(level->tileEntityList, (std::vector<TileEntity*>{made})) << "and the level owns it";
    EXPECT_EQ(chunk->getTileEntity(1, 70, 1), made);

    made->setRemoved();
    EXPECT_EQ(chunk->getTileEntity(1, 70, 1), nullptr) << "a removed entry answers null";
    EXPECT_EQ(level->tileEntityList.size(), 1u) << "and makes nothing new";

    EXPECT_EQ(chunk->getTileEntity(2, 70, 2), nullptr) << "no entity tile, nothing made";

    // A tile entity set where no entity tile stands is not stored.
    auto stray = TileEntityFactory::createTileEntity(4);
    // Local (2, 70, 2) holds air, so the chunk must refuse the entry; stray stays the test's own
    // object.
    chunk->setTileEntity(2, 70, 2, stray.get());
    EXPECT_FALSE(chunk->hasTileEntityAt(2, 70, 2));

    // A new entry displaces the old one, which is marked removed; the old one
    // cannot take the new entry with it.
    auto first = TileEntityFactory::createTileEntity(2);
    auto second = TileEntityFactory::createTileEntity(2);
    chunk->setTileRaw(4, 70, 4, CHEST);
    chunk->setTileEntity(4, 70, 4, first.get());
    chunk->setTileEntity(4, 70, 4, second.get());
    EXPECT_TRUE(first->isRemoved());
    EXPECT_FALSE(second->isRemoved());
    // Removal goes by identity and not by position: first shares its cell with second, but is no
    // longer the entry, so nothing may happen.
    chunk->removeTileEntity(first.get());
    EXPECT_EQ(chunk->getTileEntity(4, 70, 4), second.get());
    // The chunk gets plain pointers from unique_ptrs of this test, so the entry is taken out
    // before second is freed.
    chunk->removeTileEntity(second.get());
    EXPECT_FALSE(chunk->hasTileEntityAt(4, 70, 4));
}

TEST_F(ChunkTest, ColumnHeightFollowsTileChanges) {
    RecordingListener listener(&log);
    level->addListener(&listener);
    log.clear();
    // (1, 1) of chunk (2, 3) is world column (33, 49); the column is open sky.
    ASSERT_EQ(chunk->getHeightmap(1, 1), 0);
    ASSERT_EQ(chunk->getBrightness(LightLayer::Sky, 1, 50, 1), 15);

    chunk->setTile(1, 70, 1, STONE);
    EXPECT_EQ(chunk->getHeightmap(1, 1), 71);
    // The span runs from the old height 0 to the new height 71, in world coordinates. Redraw comes
    // before the placement hook, so a hook already sees the new height and light.
    EXPECT_EQ(log, (Log{"listener dirty 33,0,49 33,71,49", "place 1 33,70,49"}))
        << "the column's changed span is redrawn, before the placement hook";
    struct Row {
        int y, sky;
    } covered[] = {{71, 15}, {70, 0}, {69, 0}, {10, 0}};
    for (const Row& r : covered) {
        EXPECT_EQ(chunk->getBrightness(LightLayer::Sky, 1, r.y, 1), r.sky) << "y " << r.y;
    }
    EXPECT_FALSE(chunk->isSkyLit(1, 70, 1));
    EXPECT_TRUE(chunk->isSkyLit(1, 71, 1));

    log.clear();
    chunk->setTile(1, 30, 1, STONE); // below the top: the height stays
    EXPECT_EQ(chunk->getHeightmap(1, 1), 71);
    EXPECT_EQ(log, (Log{"place 1 33,30,49"}));

    log.clear();
    chunk->setTile(1, 70, 1, 0); // the top goes: down to the next blocking tile
    EXPECT_EQ(chunk->getHeightmap(1, 1), 31);
    // On removal the hook comes first and the redraw second. The span covers the reopened part
    // only, from the new height 31, one above the stone at 30, to the old 71.
    EXPECT_EQ(log, (Log{"remove 1 33,70,49", "listener dirty 33,31,49 33,71,49"}));
    EXPECT_EQ(chunk->getBrightness(LightLayer::Sky, 1, 31, 1), 15);
    EXPECT_EQ(chunk->getBrightness(LightLayer::Sky, 1, 50, 1), 15) << "open sky again";
}

TEST_F(ChunkTest, SliceCopyRecalculatesAndRedrawsTheSlice) {
    RecordingListener listener(&log);
    level->addListener(&listener);
    // A slice is 4 columns wide, 16 deep and 128 high, which makes 8192 cells, indexed like a
    // chunk but with x from 0 to 3.
    std::vector<uint8_t> slice(8192, 0);
    for (int lz = 0; lz < 16; lz++) slice[LevelChunk::cellIndex(1, 20, lz)] = STONE; // x = 4k + 1
    log.clear();
    chunk->setBlocks(slice.data(), 1);
    // Slice 1 starts at x 4, so x 1 in the buffer becomes x 5 in the chunk. In world terms the
    // slice spans 32 + 4 = 36 to 40.
    EXPECT_EQ(chunk->getTile(5, 20, 7), STONE);
    EXPECT_EQ(chunk->getTile(1, 20, 7), 0) << "other slices untouched";
    EXPECT_EQ(chunk->getHeightmap(5, 7), 21);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "listener dirty 36,0,48 40,128,64") << "the whole slice, all of z";
}

TEST_F(ChunkTest, FlagResets) {
    chunk->terrainPopulated = chunk->fromStorage = chunk->unsaved = true;
    chunk->setTile(2, 40, 2, STONE);
    // Drops the marks and the unsaved flag but keeps terrainPopulated; init below also resets the
    // origin flags and the height map, and leaves the tiles.
    chunk->clearUpdateMap();
    EXPECT_EQ(chunk->updateMap[2 | 2 << 4], 0);
    EXPECT_FALSE(chunk->unsaved);
    EXPECT_TRUE(chunk->terrainPopulated);
    chunk->setTile(2, 41, 2, STONE);
    chunk->init();
    EXPECT_FALSE(chunk->terrainPopulated);
    EXPECT_FALSE(chunk->fromStorage);
    EXPECT_FALSE(chunk->unsaved);
    EXPECT_EQ(chunk->getHeightmap(2, 2), 0);
    EXPECT_EQ(chunk->updateMap[2 | 2 << 4], 0);
    EXPECT_EQ(chunk->getTile(2, 41, 2), STONE) << "the cells stay";
    chunk->markUnsaved();
    EXPECT_TRUE(chunk->shouldSave(false));
    chunk->unload();
    EXPECT_FALSE(chunk->loaded);
}

// Replacing the tiles of a column at once leaves the chunk, its light queue
// and its marks exactly as setTileAndData would, cell by cell: whether the
// change keeps the dark (done at once) or asks for light (cell by cell), with
// light boxes queued or not, at the column's top, past a stale height and
// from cells whose data was not 0.
TEST_F(ChunkTest, ReplacingInAColumnLeavesWhatSettingEachTileWould) {
    // The rows named dark for dark only mean something if both tiles block all light, so the test
    // stops here if that does not hold.
    ASSERT_EQ(Tile::lightBlock[BEDROCK], 255);
    ASSERT_EQ(Tile::lightBlock[FARMLAND], 255);
    struct Row {
        const char* name;
        int old, id;
        int y0;
        // Bit k stands for height y0 + k. With y0 40, 0x8000F0F1 asks for 40, 44 to 47, 52 to 55
        // and 71.
        uint32_t mask;
        bool lights;
        bool staleHeight; // the column's tiles written past the height map
    };
    const Row rows[] = {
        {"dark for dark", BEDROCK, FARMLAND, 40, 0x8000F0F1u, true, false},
        {"dark for dark, no light boxes", BEDROCK, FARMLAND, 40, 0xFFFFFFFFu, false, false},
        {"up to the top", BEDROCK, FARMLAND, 96, 0xF000000Fu, true, false},
        {"past a stale height", BEDROCK, FARMLAND, 60, 0x00FF00FFu, true, true},
        {"glass lets light in", BEDROCK, GLASS, 40, 0x0000F00Fu, true, false},
        {"a torch gives light", BEDROCK, TORCH, 40, 0x00000101u, true, false},
        {"leaves let some light in", BEDROCK, LEAVES, 40, 0x000000FFu, false, false},
        {"nothing asked", BEDROCK, FARMLAND, 40, 0u, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Builds a level with the old tile over the whole 32-high range, cut off at 128. It is
        // called twice, so both ways start from equal but separate worlds and any difference comes
        // from the replacement.
        auto prepared = [&] {
            auto l = makeLevel();
            l->setUpdateLights(row.lights);
            LevelChunk* c = l->getChunk(2, 3);
            for (int y = row.y0; y < std::min(row.y0 + 32, 128); y++) {
                if (row.staleHeight) {
                    // The raw write does not raise the height map, so these tiles stand above the
                    // height it records.
                    c->setTileRaw(7, y, 9, row.old);
                } else {
                    // Gives most cells nonzero data, so the comparison shows whether the
                    // replacement resets it to 0.
                    c->setTileAndData(7, y, 9, row.old, y % 3);
                }
            }
            c->clearUpdateMap();
            c->unsaved = false;
            return l;
        };
        auto atOnce = prepared(), oneByOne = prepared();
        const int wx = 2 * 16 + 7, wz = 3 * 16 + 9;
        const int before = atOnce->getLightsToUpdate();
        atOnce->getChunk(2, 3)->replaceInColumn(7, 9, row.y0, row.mask, row.old, row.id);
        LevelChunk* each = oneByOne->getChunk(2, 3);
        for (int k = 0; k < 32; k++) {
            // The reference result: each asked cell is set on its own, from the bottom up, with
            // data 0. For mask 0 nothing runs, so the other level must stay unmarked too.
            if ((row.mask >> k & 1) != 0) each->setTileAndData(7, row.y0 + k, 9, row.id, 0);
        }
        const LevelChunk* a = atOnce->getChunk(2, 3);
        EXPECT_EQ(0, std::memcmp(a->blocks, each->blocks, LevelChunk::CELLS));
        // Nibble layers pack two cells into a byte, so half the cell count covers the whole layer.
        EXPECT_EQ(0, std::memcmp(a->data.data.get(), each->data.data.get(), LevelChunk::CELLS / 2));
        EXPECT_EQ(0, std::memcmp(a->skyLight.data.get(), each->skyLight.data.get(), LevelChunk::CELLS / 2));
        EXPECT_EQ(0, std::memcmp(a->heightmap, each->heightmap, sizeof a->heightmap));
        EXPECT_EQ(0, std::memcmp(a->updateMap, each->updateMap, sizeof a->updateMap));
        EXPECT_EQ(a->unsaved, each->unsaved);
        EXPECT_EQ(atOnce->getLightsToUpdate(), oneByOne->getLightsToUpdate());
        for (int k = 0; k < 32 && row.y0 + k < 128; k++) {
            const bool asked = (row.mask >> k & 1) != 0;
            EXPECT_EQ(asked ? row.id : row.old, atOnce->getTile(wx, row.y0 + k, wz)) << "height " << row.y0 + k;
        }
        if (row.lights && row.id == GLASS) {
            // Equal queue lengths could also mean that neither side queued anything; the glass row
            // has to show a real rise.
            EXPECT_GT(atOnce->getLightsToUpdate(), before);
        }
    }
}
