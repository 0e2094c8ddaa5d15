/*
 * Checks the life of a tile entity: creation by type number, run ids, saving and loading under a
 * registered name, cached level data, removal, and creation through the tile that owns it. Type
 * numbers select the class in the factory, while saved tags carry a name, and the two static maps
 * in TileEntity translate between them. They are filled by initTileEntities(), which therefore has
 * to run before anything is saved or loaded. The maps and the run id counter outlive a single
 * test, so tests that change them put them back.
 */
#include <memory>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "nbt/CompoundTag.h"
#include "nbt/NbtIo.h"
#include "util/BitStream.h"
#include "util/RakDataInput.h"
#include "util/RakDataOutput.h"
#include "world/entity/player/Player.h"
#include "world/tile/EntityTile.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/TileEntity.h"
#include "world/tile/entity/TileEntityFactory.h"

using namespace testworld;

namespace {

// Type 99 has no entry in the name maps. shouldSave() returns true so that the missing name alone
// can make save() refuse.
class UnnamedTileEntity : public TileEntity {
public:
    UnnamedTileEntity() : TileEntity(99) {}
    bool shouldSave() override { return true; }
};

class WatchingPlayer : public Player {
public:
    void tileEntityDestroyed(int runId) override { destroyed.push_back(runId); }
    // Keeps one entry per notice, repeats included, so a second notice for the same tile entity
    // would show up.
    std::vector<int> destroyed;
};

class ChestTile : public EntityTile {
public:
    ChestTile() : EntityTile(CHEST, Material::wood) {}
    // Ties the tile to type 2, the chest, when its tile entity is made.
    int getTileEntityType() override { return 2; }
};

class TileEntityTest : public WorldTest {
protected:
    void SetUp() override {
        // Runs before every test, which works because registering names that are already known
        // changes nothing.
        TileEntity::initTileEntities();
        level = makeLevel();
    }
    std::unique_ptr<Level> level;
};

} // namespace

TEST_F(TileEntityTest, FactoryByTypeId) {
    struct Row {
        int type;
        bool made;
        int rendererId;
    } rows[] = {{1, true, 0}, {2, true, 1}, {3, true, 0}, {4, true, 2}, {0, false, 0},
                {5, false, 0}, {-1, false, 0}};
    for (const Row& r : rows) {
        auto te = TileEntityFactory::createTileEntity(r.type);
        // An ASSERT on whether an object was made; the rows for 0, 5 and -1 expect null and stop
        // at the next line.
        ASSERT_EQ(te != nullptr, r.made) << r.type;
        if (!te) continue;
        EXPECT_EQ(te->type, r.type);
        EXPECT_TRUE(te->isType(r.type));
        EXPECT_EQ(te->rendererId, r.rendererId) << r.type;
        EXPECT_EQ(te->level, nullptr) << "unattached";
        EXPECT_EQ(te->data, -1);
        EXPECT_EQ(te->bb.maxX, 1.0f) << "the unit box at the origin";
    }
    EXPECT_FALSE(TileEntity::isType(nullptr, 2));
}

TEST_F(TileEntityTest, RunIdsCountUpAndAreNeverSaved) {
    // The counter is static and shared by all tile entities, so its value is kept and restored to
    // let later ids continue without repeating earlier ones.
    const int counter = TileEntity::_runningId;
    TileEntity::_runningId = 0; // as at the start of a run
    EXPECT_EQ(TileEntityFactory::createTileEntity(3)->runId, 1) << "the first of a run gets 1";
    TileEntity::_runningId = counter;

    auto a = TileEntityFactory::createTileEntity(2);
    auto b = TileEntityFactory::createTileEntity(4);
    EXPECT_EQ(b->runId, a->runId + 1);
    // The counter holds the last id given out. If it stood at 10, a gets 11 and b gets 12, and the
    // counter is then 12, one more than a's id.
    EXPECT_EQ(a->runId, TileEntity::_runningId - 1);

    CompoundTag tag;
    ASSERT_TRUE(a->save(&tag));
    EXPECT_FALSE(tag.contains("runId"));
    auto loaded = TileEntity::loadStatic(&tag);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->runId, b->runId + 1) << "a loaded tile entity gets a fresh run id";
}

TEST_F(TileEntityTest, SaveAndLoadByTypeName) {
    auto chest = TileEntityFactory::createTileEntity(2);
    // A position can be set without a level, which is enough for saving.
    chest->setLevelAndPos(nullptr, 12, 70, -3);
    CompoundTag tag;
    ASSERT_TRUE(chest->save(&tag));
    EXPECT_EQ(tag.getString("id"), "Chest");
    EXPECT_EQ(tag.getInt("x"), 12);
    EXPECT_EQ(tag.getInt("y"), 70);
    EXPECT_EQ(tag.getInt("z"), -3);

    auto back = TileEntity::loadStatic(&tag);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(dynamic_cast<ChestTileEntity*>(back.get()), nullptr);
    EXPECT_EQ(back->x, 12);
    EXPECT_EQ(back->z, -3);
    // Loading also moves the unit box to the saved position, so y of 70 gives 70 to 71.
    EXPECT_EQ(back->bb.minY, 70.0f);
    EXPECT_EQ(back->bb.maxY, 71.0f);
    EXPECT_EQ(back->level, nullptr) << "the caller attaches it";

    // save() must refuse before it writes anything, hence the checks that the tag has neither id
    // nor position.
    UnnamedTileEntity unnamed;
    CompoundTag empty;
    EXPECT_FALSE(unnamed.save(&empty)) << "a type without a name is not saved";
    EXPECT_FALSE(empty.contains("id"));
    EXPECT_FALSE(empty.contains("x"));
}

TEST_F(TileEntityTest, RoundTripThroughTheBinaryForm) {
    auto sign = TileEntityFactory::createTileEntity(4);
    sign->setLevelAndPos(nullptr, 200, 3, 17);
    CompoundTag saved;
    ASSERT_TRUE(sign->save(&saved));
    BitStream stream;
    RakDataOutput out(&stream);
    Tag::writeNamedTag(&saved, &out);

    // A second stream over the bytes written, so that reading starts at the beginning and sees
    // just what would have been sent or stored.
    BitStream readBack(stream.getData(), stream.getNumberOfBytesUsed());
    RakDataInput in(&readBack);
    std::unique_ptr<CompoundTag> root = NbtIo::read(&in);
    ASSERT_NE(root, nullptr);
    auto loaded = TileEntity::loadStatic(root.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->type, 4);
    EXPECT_EQ(loaded->x, 200);
    EXPECT_EQ(loaded->y, 3);
    EXPECT_EQ(loaded->z, 17);
}

TEST_F(TileEntityTest, LoadStaticRejections) {
    struct Row {
        const char* name;
        // Fills a fresh tag for its row. The lambdas capture nothing and so convert to plain
        // function pointers.
        void (*fill)(CompoundTag&);
    } rows[] = {
        {"no id", [](CompoundTag& t) { t.putInt("x", 1); }},
        {"id of another tag type", [](CompoundTag& t) { t.putInt("id", 2); }},
        {"empty name", [](CompoundTag& t) { t.putString("id", ""); }},
        {"unknown name", [](CompoundTag& t) { t.putString("id", "Dispenser"); }},
        {"names are case-sensitive", [](CompoundTag& t) { t.putString("id", "chest"); }},
    };
    for (const Row& r : rows) {
        CompoundTag tag;
        r.fill(tag);
        EXPECT_EQ(TileEntity::loadStatic(&tag), nullptr) << r.name;
    }
    EXPECT_EQ(TileEntity::loadStatic(nullptr), nullptr);
}

TEST_F(TileEntityTest, RegistryKeepsFirstEntries) {
    // Copies, not references, so the comparisons below can detect a change in the live maps.
    const auto names = TileEntity::idClassMap;
    const auto ids = TileEntity::classIdMap;
    TileEntity::setId(7, "Chest"); // name taken: nothing
    EXPECT_EQ(TileEntity::idClassMap, names);
    EXPECT_EQ(TileEntity::classIdMap, ids);
    TileEntity::initTileEntities(); // again: nothing new
    EXPECT_EQ(TileEntity::idClassMap, names);

    // The two maps are guarded separately: the new name is added and leads to 2, while 2 still
    // leads back to "Chest".
    TileEntity::setId(2, "Strongbox"); // id taken: keeps its first name
    EXPECT_EQ(TileEntity::classIdMap[2], "Chest");
    EXPECT_EQ(TileEntity::idClassMap["Strongbox"], 2);
    // Removes the extra name so that later tests find the map as it was; classIdMap did not change
    // and needs no repair.
    TileEntity::idClassMap.erase("Strongbox");
    // at() throws on a missing name, whereas the index operator would quietly add one.
    EXPECT_EQ(TileEntity::idClassMap.at("Furnace"), 1);
    EXPECT_EQ(TileEntity::idClassMap.at("NetherReactor"), 3);
    EXPECT_EQ(TileEntity::idClassMap.at("Sign"), 4);
}

TEST_F(TileEntityTest, CachedDataAndTile) {
    level->setTileAndDataNoUpdate(4, 64, 4, STONE, 5);
    auto te = TileEntityFactory::createTileEntity(4);
    te->setLevelAndPos(level.get(), 4, 64, 4);
    EXPECT_EQ(te->tile, Tile::tiles[STONE]) << "attaching caches the tile";
    EXPECT_EQ(te->bb.minX, 4.0f);
    EXPECT_EQ(te->getData(), 5);
    // Changes the level behind the tile entity's back, so the stale 5 on the next line shows that
    // getData() did not read again.
    level->setDataNoUpdate(4, 64, 4, 9);
    EXPECT_EQ(te->getData(), 5) << "cached";
    te->clearCache();
    EXPECT_EQ(te->tile, nullptr);
    EXPECT_EQ(te->getData(), 9) << "read again after clearCache";
    EXPECT_EQ(te->getTile(), Tile::tiles[STONE]);

    // Goes through to the level, not just to the cached copy.
    te->setData(3);
    EXPECT_EQ(level->getData(4, 64, 4), 3);
    // Measured from the centre of the cell, (4.5, 64.5, 4.5): the differences are 0, 2 and 1, so
    // the square is 0 + 4 + 1 = 5.
    EXPECT_FLOAT_EQ(te->distanceToSqr(4.5f, 66.5f, 5.5f), 5.0f);
}

TEST_F(TileEntityTest, RemovalTellsHostPlayersOnce) {
    auto* player = new WatchingPlayer();
    level->addEntity(player);
    auto te = TileEntityFactory::createTileEntity(2);
    te->setLevelAndPos(level.get(), 1, 64, 1);
    te->setRemoved();
    // Calling it again while the flag is set must not send a second notice.
    te->setRemoved();
    EXPECT_TRUE(te->isRemoved());
    EXPECT_EQ(player->destroyed, (std::vector<int>{te->runId})) << "once";
    te->clearRemoved();
    EXPECT_FALSE(te->isRemoved());

    // Passing true makes a client level, where players must not be notified.
    auto client = makeLevel(true);
    auto* watcher = new WatchingPlayer();
    client->addEntity(watcher);
    auto mirrored = TileEntityFactory::createTileEntity(2);
    mirrored->setLevelAndPos(client.get(), 1, 64, 1);
    mirrored->setRemoved();
    EXPECT_TRUE(mirrored->isRemoved());
    EXPECT_TRUE(watcher->destroyed.empty()) << "a client only sets the flag";
}

TEST_F(TileEntityTest, EntityTilePlacesAndRemovesItsTileEntity) {
    // The tile has to be registered before setTile() below, which finds it by its id.
    tiles.add(std::make_unique<ChestTile>());
    EXPECT_TRUE(Tile::isEntityTile[CHEST]);
    level->setTile(6, 64, 6, CHEST, 3);
    TileEntity* te = level->getTileEntity(6, 64, 6);
    ASSERT_NE(te, nullptr);
    EXPECT_EQ(te->type, 2);
    // Counted after the lookup above, so a second tile entity made by getTileEntity() would be
    // noticed too.
    EXPECT_EQ(level->tileEntityList.size(), 1u) << "made once, by the placement";

    level->setTile(6, 64, 6, 0, 3);
    EXPECT_TRUE(te->isRemoved()) << "the removal hook marks it removed";
    EXPECT_EQ(level->getTileEntity(6, 64, 6), nullptr);
}
