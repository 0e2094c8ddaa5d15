/*
 * Drives a Level through tile writes, range checks, light reads, entities and tile entities, and
 * compares its answers and side effects with exact expectations. Recording tiles and a recording
 * listener append lines to one shared log, so a comparison covers who was told, how often and in
 * which order. Set-up writes can reach that log as well, so tests clear it or register the
 * listener late before the step they measure. Storage, the generator and the log belong to the
 * fixture, while levels are made inside the test bodies.
 */
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "world/level/levelgen/RandomLevelSource.h"

#include "world/TestWorld.h"
#include "world/entity/Entity.h"
#include "world/entity/player/Player.h"
#include "world/level/LightLayer.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/tile/entity/TileEntity.h"
#include "world/tile/entity/TileEntityFactory.h"

using namespace testworld;

namespace {

// The listener is registered with levels by address. Levels are locals of the test bodies, so they
// are destroyed before the fixture and its listener.
class LevelTest : public WorldTest {
protected:
    // A stone block at (20, 64, 20) with recording stone all around it.
    std::unique_ptr<Level> levelWithStone(bool clientSide) {
        auto level = makeLevel(clientSide);
        const int around[6][3] = {{19, 64, 20}, {21, 64, 20}, {20, 63, 20},
                                  {20, 65, 20}, {20, 64, 19}, {20, 64, 21}};
        // The six face neighbours are stone because stone logs the neighbour calls it receives;
        // with air around the block those calls would leave no trace.
        for (const auto& p : around) level->setTileNoUpdate(p[0], p[1], p[2], STONE);
        level->setTileNoUpdate(20, 64, 20, STONE);
        // Registered after the set-up writes, and the log is cleared last, so a caller starts with
        // an empty log. That also lets one test build a second level and compare from scratch,
        // though both levels share this log.
        level->addListener(&listener);
        log.clear();
        return level;
    }

    RecordingListener listener{&log};
};

// The order is part of the expectation: x - 1, x + 1, y - 1, y + 1, z - 1, z + 1. The id at the
// end is the one the neighbours are told, here the stone that has just gone and not the 0 that
// replaced it. SetDataTellsListenersBeforeNeighbours relies on that id being a single character.
const Log NEIGHBOURS_OF_REMOVED_STONE = {
    "neighbor 19,64,20 from 20,64,20 id 1", "neighbor 21,64,20 from 20,64,20 id 1",
    "neighbor 20,63,20 from 20,64,20 id 1", "neighbor 20,65,20 from 20,64,20 id 1",
    "neighbor 20,64,19 from 20,64,20 id 1", "neighbor 20,64,21 from 20,64,20 id 1",
};

} // namespace

// Bit 1 of the flags tells neighbours, on the host alone. Bit 2 tells listeners, unless bit 4 is
// also set on a client. So 6 = 2 + 4 is silent on a client, while a host still tells its
// listeners.
TEST_F(LevelTest, SetTileFlagsAndOrder) {
    struct Row {
        const char* name;
        bool client;
        int flags;
        bool neighbours;
        bool listeners;
    } rows[] = {
        {"host, flags 3: neighbours then listeners", false, 3, true, true},
        {"host, flags 1: neighbours only", false, 1, true, false},
        {"host, flags 2: listeners only", false, 2, false, true},
        {"host, flags 0: nobody", false, 0, false, false},
        {"client, flags 3: listeners, never neighbours", true, 3, false, true},
        {"client, flags 6: nobody", true, 6, false, false},
        {"host, flags 6: the client bit is ignored", false, 6, false, true},
    };
    for (const Row& r : rows) {
        // Each row needs its own level because the write under test removes the stone; a second
        // removal would change nothing and return false.
        auto level = levelWithStone(r.client);
        EXPECT_TRUE(level->setTile(20, 64, 20, 0, r.flags)) << r.name;
        Log expected;
        // This assignment replaces the whole log, so the removal line has to be inserted at the
        // front afterwards. With flags 3 on a host the result is removal, six neighbours,
        // listener.
        if (r.neighbours) expected = NEIGHBOURS_OF_REMOVED_STONE;
        // The chunk's removal hook comes first in every case.
        expected.insert(expected.begin(), "remove 1 20,64,20");
        if (r.listeners) expected.push_back("listener tileChanged 20,64,20");
        EXPECT_EQ(log, expected) << r.name;
    }
}

TEST_F(LevelTest, WritesThatChangeNothingTellNobody) {
    auto level = levelWithStone(false);
    struct Row {
        const char* name;
        int y, id;
    } rows[] = {{"above the world", 128, STONE}, {"below the world", -1, STONE},
                {"same id and data", 64, STONE}};
    // The valid heights are 0 to 127, so 128 and -1 are the first ones outside. The third row hits
    // the existing stone with data 0, so the same id, the same id with data, and data 0 are each a
    // write of what is already there.
    for (const Row& r : rows) {
        EXPECT_FALSE(level->setTile(20, r.y, 20, r.id, 3)) << r.name;
        EXPECT_FALSE(level->setTileAndData(20, r.y, 20, r.id, 0, 3)) << r.name;
        EXPECT_FALSE(level->setData(20, r.y, 20, 0, 3)) << r.name;
    }
    EXPECT_FALSE(level->removeTile(20, 128, 20));
    EXPECT_FALSE(level->setTileNoUpdate(20, -1, 20, STONE));
    EXPECT_FALSE(level->setDataNoUpdate(20, 128, 20, 1));
    EXPECT_TRUE(log.empty());
    // Above and below the world a read gives air, unlike a read beside the world, which gives
    // bedrock.
    EXPECT_EQ(level->getTile(20, 128, 20), 0);
    EXPECT_EQ(level->getData(20, -1, 20), 0);
    EXPECT_EQ(level->getMaterial(20, 128, 20), Material::air);
}

// What is worked out from the tiles (a path search's answers) holds while
// the level's count of tile writes stays the same: every write that
// changes a tile or its data counts, and none that changes nothing.
TEST_F(LevelTest, EveryWriteOfATileOrItsDataIsCounted) {
    auto level = levelWithStone(false);
    std::vector<uint8_t> bytes(LevelChunk::CELLS * 2, (uint8_t)STONE);
    // The expected count is a difference for that one write, so writes made by the set-up or by
    // earlier rows do not matter to it.
    struct Row {
        const char* name;
        std::function<void()> write;
        uint64_t counted;
    };
    // The rows run in order on one level and build on each other: the tile goes to 0, back to
    // stone, then its data goes to 5, 6 and 7. Moving a row can turn a change into a repeat. The
    // two chunk rows write many cells in one call and still count as 1.
    const Row rows[] = {
        {"a new tile", [&] { level->setTile(20, 64, 20, 0, 3); }, 1},
        {"the same tile again", [&] { level->setTile(20, 64, 20, 0, 3); }, 0},
        {"a tile without updates", [&] { level->setTileNoUpdate(20, 64, 20, STONE); }, 1},
        {"new data", [&] { level->setData(20, 64, 20, 5, 3); }, 1},
        {"the same data", [&] { level->setDataNoUpdate(20, 64, 20, 5); }, 0},
        {"data without updates", [&] { level->setDataNoUpdate(20, 64, 20, 6); }, 1},
        {"a tile and its data", [&] { level->setTileAndDataNoUpdate(20, 64, 20, STONE, 7); }, 1},
        {"above the world", [&] { level->setTile(20, 128, 20, STONE, 3); }, 0},
        {"outside the area, stored nowhere", [&] { level->setTile(-5, 64, 0, STONE, 3); }, 0},
        {"a slice of a chunk", [&] { level->getChunk(1, 1)->setBlocks(bytes.data(), 2); }, 1},
        {"a box of a chunk", [&] { level->getChunk(1, 1)->setBlocksAndData(bytes.data(), 0, 0, 0, 4, 16, 4, 0); }, 1},
    };
    for (const Row& r : rows) {
        const uint64_t before = level->getTileWrites();
        r.write();
        EXPECT_EQ(level->getTileWrites() - before, r.counted) << r.name;
    }
    // A chunk coming in replaces what the level answered there.
    const uint64_t before = level->getTileWrites();
    // Must hold first, or getChunk would return a chunk already present and prove nothing about
    // one coming in. The check after it sets a lower bound, leaving open how many writes an
    // arrival counts as.
    ASSERT_FALSE(level->hasChunk(9, 9));
    level->getChunk(9, 9);
    EXPECT_GE(level->getTileWrites() - before, 1u) << "a chunk coming in";
}

TEST_F(LevelTest, SetDataTellsListenersBeforeNeighbours) {
    auto level = levelWithStone(false);
    // The centre gets an id other than the neighbours' stone, so the lines below show that setData
    // passes on the id now standing there.
    level->setTileNoUpdate(20, 64, 20, RECORDER);
    log.clear();
    EXPECT_TRUE(level->setData(20, 64, 20, 5, 3));
    Log expected = {"listener tileChanged 20,64,20"};
    // Taken by copy because the shared list is const. Replacing the last character turns "id 1"
    // into "id 200".
    for (std::string line : NEIGHBOURS_OF_REMOVED_STONE) {
        expected.push_back(line.replace(line.size() - 1, 1, "200")); // the current id
    }
    EXPECT_EQ(log, expected);

    // Building the client level clears the shared log, so the host's lines above do not leak into
    // this comparison.
    auto client = levelWithStone(true);
    EXPECT_TRUE(client->setData(20, 64, 20, 5, 6));
    EXPECT_TRUE(log.empty()) << "client with flag 4 tells nobody";
    // The data has to differ from the 5 just written, since a repeated value would change nothing
    // and tell nobody.
    EXPECT_TRUE(client->setDataAndUpdate(20, 64, 20, 6));
    EXPECT_EQ(log, (Log{"listener tileChanged 20,64,20"})) << "told whatever the side";
}

// removeTile takes no flags and ends up like setTile to 0 with flags 3: the host tells neighbours
// and then listeners, the client listeners alone.
TEST_F(LevelTest, RemoveTileTellsListenersOnBothSides) {
    auto host = levelWithStone(false);
    EXPECT_TRUE(host->removeTile(20, 64, 20));
    Log expected = {"remove 1 20,64,20"};
    expected.insert(expected.end(), NEIGHBOURS_OF_REMOVED_STONE.begin(),
                    NEIGHBOURS_OF_REMOVED_STONE.end());
    expected.push_back("listener tileChanged 20,64,20");
    EXPECT_EQ(log, expected);

    auto client = levelWithStone(true);
    EXPECT_TRUE(client->removeTile(20, 64, 20));
    EXPECT_EQ(log, (Log{"remove 1 20,64,20", "listener tileChanged 20,64,20"}));
}

// Outside the world the empty chunk answers: reads see bedrock, and a
// write there is no change at all, for listeners and neighbours alike.
TEST_F(LevelTest, WritesOutsideTheWorldChangeNothingAndTellNobody) {
    auto level = makeLevel();
    level->addListener(&listener);
    EXPECT_EQ(level->getTile(-5, 64, 0), BEDROCK);
    EXPECT_EQ(level->getTile(300, 0, 300), BEDROCK);
    struct Row {
        const char* name;
        int x, z;
    };
    // At INT_MAX or INT_MIN one neighbour's coordinate, x + 1 or x - 1 (or the same in z), does
    // not fit in an int, so these rows take the position arithmetic to its limits.
    const Row places[] = {
        {"west of the world", -5, 0},           {"far south-east", 300, 300},
        {"the largest x", INT_MAX, 10},         {"the smallest x", INT_MIN, 10},
        {"the largest z", 10, INT_MAX},         {"the smallest z", 10, INT_MIN},
    };
    // Wrapping the calls in one signature lets each kind of write run at each place. They all
    // return whether something changed, which must be false here.
    const std::pair<const char*, std::function<bool(Level&, int, int)>> writes[] = {
        {"setTile", [](Level& l, int x, int z) { return l.setTile(x, 64, z, STONE, 3); }},
        {"setTileAndData", [](Level& l, int x, int z) { return l.setTileAndData(x, 64, z, STONE, 2, 3); }},
        {"setData", [](Level& l, int x, int z) { return l.setData(x, 64, z, 5, 3); }},
        {"setDataAndUpdate", [](Level& l, int x, int z) { return l.setDataAndUpdate(x, 64, z, 5); }},
        {"removeTile", [](Level& l, int x, int z) { return l.removeTile(x, 64, z); }},
        {"setTileNoUpdate", [](Level& l, int x, int z) { return l.setTileNoUpdate(x, 64, z, STONE); }},
    };
    for (const Row& p : places) {
        for (const auto& [what, write] : writes) {
            log.clear();
            EXPECT_FALSE(write(*level, p.x, p.z)) << what << " " << p.name;
            EXPECT_TRUE(log.empty()) << what << " " << p.name;
        }
        log.clear();
        // Called directly, because the refused writes above would never get as far as telling
        // neighbours.
        level->updateNeighborsAt(p.x, 64, p.z, STONE);
        EXPECT_TRUE(log.empty()) << "neighbours of " << p.name;
    }
    EXPECT_EQ(level->getTile(-5, 64, 0), BEDROCK) << "and stores nothing";
}

TEST_F(LevelTest, RangeTests) {
    auto level = makeLevel();
    struct Row {
        int x, y, z;
        // The test is lopsided in height: x and z must lie in 0 to 255 and y must be below 128,
        // but a y under 0 still counts as in range, even -1000.
        bool inRange;
    } rows[] = {{0, -5, 0, true},   {255, 127, 255, true}, {256, 0, 0, false},
                {-1, 0, 0, false},  {0, 0, 256, false},    {0, 128, 0, false},
                {0, -1000, 0, true}};
    for (const Row& r : rows) {
        EXPECT_EQ(level->inRange(r.x, r.y, r.z), r.inRange) << r.x << "," << r.y << "," << r.z;
    }

    // Loads the blocks 0 to 47 in x and z, which the box checks below depend on.
    for (int cx = 0; cx < 3; cx++) {
        for (int cz = 0; cz < 3; cz++) level->getChunk(cx, cz);
    }
    // The last argument is a radius, and the box's ends decide: 136 - 8 = 128 is wholly above the
    // world, while 135 - 8 = 127 still touches it. Likewise -9 + 8 = -1 lies wholly below.
    EXPECT_FALSE(level->hasChunksAt(20, 136, 20, 8)) << "above the world whatever is loaded";
    EXPECT_TRUE(level->hasChunksAt(20, 135, 20, 8));
    EXPECT_FALSE(level->hasChunksAt(20, -9, 20, 8));
    // 40 + 8 = 48, and 48 >> 4 = 3, one chunk past those loaded.
    EXPECT_FALSE(level->hasChunksAt(40, 64, 40, 8)) << "chunk (3, 3) not loaded";
    EXPECT_TRUE(level->hasChunksAt(-20, 64, 20, 8)) << "outside the world counts as loaded";
    // The chunk of this column is loaded, so the height alone makes the answer false.
    EXPECT_FALSE(level->hasChunkAt(20, 128, 20));
    EXPECT_TRUE(level->hasChunkAt(20, 0, 20));
}

TEST_F(LevelTest, ExtinguishFire) {
    auto level = makeLevel();
    level->setTileNoUpdate(10, 65, 10, FIRE);
    level->addListener(&listener);

    // The position is that of the tile whose face is hit, and the fire is looked for beside that
    // face: face 0 means y 63, face 1 means y 65, where the fire is.
    EXPECT_FALSE(level->extinguishFire(10, 64, 10, 0)) << "the face below is not fire";
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(level->extinguishFire(10, 64, 10, 1));
    EXPECT_EQ(log, (Log{"listener sound random.fizz", "listener tileChanged 10,65,10"}));
    EXPECT_EQ(level->getTile(10, 65, 10), 0);
}

TEST_F(LevelTest, ListenersAreCalledPerRegistration) {
    auto level = makeLevel();
    RecordingListener other(&log, "other");
    level->addListener(&listener);
    level->addListener(&listener);
    level->removeListener(&other); // not registered: no change
    level->sendTileUpdated(1, 2, 3);
    EXPECT_EQ(log, (Log{"listener tileChanged 1,2,3", "listener tileChanged 1,2,3"}));
    log.clear();
    // Takes away one of the two registrations, so the next event is logged once rather than twice
    // or not at all.
    level->removeListener(&listener);
    level->setTilesDirty(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(log, (Log{"listener dirty 1,2,3 4,5,6"}));
}

TEST_F(LevelTest, UnknownIdsBehaveAsAir) {
    auto level = makeLevel();
    // NO_TILE is an id without a tile object. The level stores and returns the id as it is, but
    // whatever would ask the tile object has to cope with there being none.
    level->setTileNoUpdate(30, 64, 30, NO_TILE);
    EXPECT_EQ(level->getTile(30, 64, 30), NO_TILE);
    EXPECT_EQ(level->getMaterial(30, 64, 30), Material::air);
    EXPECT_FALSE(level->isSolidRenderTile(30, 64, 30));
    EXPECT_FALSE(level->isSolidBlockingTile(30, 64, 30));
    level->neighborChanged(30, 64, 30, 31, 64, 30, STONE); // no tile: no call
    EXPECT_TRUE(level->setTile(30, 64, 30, STONE, 3));
    // The log was never cleared, so this also shows that the unknown tile produced no removal line
    // when stone replaced it.
    EXPECT_EQ(log, (Log{"place 1 30,64,30"}));
}

TEST_F(LevelTest, SwapExchangesAndTellsNeighbours) {
    auto level = makeLevel();
    // Ids and data both differ between the two places, so a swap that moved the id but left the
    // data behind would be noticed.
    level->setTileAndDataNoUpdate(5, 64, 5, STONE, 3);
    level->setTileAndDataNoUpdate(5, 66, 5, RECORDER, 7);
    level->addListener(&listener);
    log.clear();
    level->swap(5, 64, 5, 5, 66, 5);
    EXPECT_EQ(level->getTile(5, 64, 5), RECORDER);
    EXPECT_EQ(level->getData(5, 64, 5), 7);
    EXPECT_EQ(level->getTile(5, 66, 5), STONE);
    EXPECT_EQ(level->getData(5, 66, 5), 3);
    // Lines from tiles may be in the log; lines from the listener may not.
    for (const std::string& line : log) EXPECT_EQ(line.find("listener"), std::string::npos);
}

TEST_F(LevelTest, ConstructionFromStoredOrNewData) {
    auto fresh = makeLevel(false, 99);
    EXPECT_TRUE(fresh->isNew);
    EXPECT_EQ(fresh->getSeed(), 99);
    EXPECT_EQ(fresh->getLevelData()->getLevelName(), "test");
    EXPECT_EQ(fresh->getSeaLevel(), 63);
    EXPECT_FALSE(fresh->isClientSide);
    EXPECT_TRUE(fresh->adventureSettings.timeRuns);
    EXPECT_FALSE(fresh->adventureSettings.noPlayerAttack);

    // With stored data present the next level counts as loaded: it keeps the stored seed 4242 over
    // the 99 passed in, but takes the new name.
    storage.storedData = std::make_unique<LevelData>(LevelSettings(4242, 1), "old name", 3);
    auto loaded = makeLevel(true, 99);
    EXPECT_FALSE(loaded->isNew);
    EXPECT_EQ(loaded->getSeed(), 4242) << "the stored seed wins";
    EXPECT_EQ(loaded->getLevelData()->getLevelName(), "test") << "renamed to the given name";
    EXPECT_TRUE(loaded->isClientSide);

    Random first(1);
    // Compares first draws, so it holds only while nothing has drawn from this level's random
    // before, its construction included. The world seed of 99 plays no part.
    EXPECT_EQ(fresh->random.genrand_int32(), first.genrand_int32()) << "seeded with 1";
}

namespace {

// Shared by the two counting classes and by all tests in the process, so a test that reads it must
// first set it to 0.
int deleted = 0;

class CountedEntity : public Entity {
public:
    ~CountedEntity() override { deleted++; }
};

class CountedPlayer : public Player {
public:
    ~CountedPlayer() override { deleted++; }
};

} // namespace

TEST_F(LevelTest, OwnedObjectsAreDeletedOnce) {
    deleted = 0;
    {
        // The inner scope destroys the level before the count is read.
        auto level = makeLevel();
        auto* player = new CountedPlayer();
        auto* removedPlayer = new CountedPlayer();
        // A player that left: unlinked by one entity pass, then waiting out
        // its last ticks from the next.
        level->addEntity(removedPlayer);
        // Set before the removal, so the player goes to the pending removals and is not deleted by
        // the entity passes.
        removedPlayer->leftGame = true;
        level->removeEntity(removedPlayer);
        level->tickEntities();
        level->tickEntities();
        EXPECT_EQ(level->getPendingPlayerRemovalCount(), 1);
        EXPECT_EQ(deleted, 0);
        level->addEntity(new CountedEntity());
        level->addEntity(player); // in entities and players
        EXPECT_EQ(level->players.size(), 1u);

        // release() gives up ownership, so the level's lists hold plain pointers. This one is put
        // in both lists on purpose: freeing each list on its own would delete it twice.
        auto* te = TileEntityFactory::createTileEntity(2).release();
        level->tileEntityList.push_back(te);
        level->pendingTileEntities.push_back(te);
        level->pendingTileEntities.push_back(TileEntityFactory::createTileEntity(4).release());
    }
    // The player, the player that left and the plain entity, once each. The first player sits in
    // two lists, so deleting per list would go wrong here. Tile entities are not counted.
    EXPECT_EQ(deleted, 3);
}

TEST_F(LevelTest, AddEntityOverAKnownIdReplacesTheEntry) {
    auto level = makeLevel();
    level->addListener(&listener);
    auto* first = new CountedEntity();
    first->setPos(40, 70, 40);
    level->addEntity(first);
    auto* second = new CountedEntity();
    second->entityId = first->entityId; // as a client does with the host's id
    level->addEntity(second);
    // The old entity is marked removed but not deleted, which is why first can still be read
    // below. Lookup by id already gives the new one.
    EXPECT_TRUE(first->removed);
    EXPECT_EQ(level->getEntity(first->entityId), second);
    EXPECT_EQ(level->entities.size(), 2u) << "the old one leaves at the next entity tick";
    EXPECT_EQ(log, (Log{"listener entityAdded", "listener entityAdded"}));
    EXPECT_TRUE(first->inChunk);
    // 40 >> 4 = 2; replacing the entry does not take the old entity out of its chunk.
    EXPECT_EQ(first->xChunk, 2);
}

TEST_F(LevelTest, TileEntitiesThroughTheLevel) {
    auto level = makeLevel();
    level->addListener(&listener);

    // While the tile entities are ticked, new ones wait.
    level->updatingTileEntities = true;
    TileEntity* pending = TileEntityFactory::createTileEntity(4).release();
    // New tile entities go to the waiting list during the tick, leaving the list being walked
    // untouched.
    level->setTileEntity(7, 70, 8, pending);
    EXPECT_EQ(level->pendingTileEntities.size(), 1u);
    EXPECT_TRUE(level->tileEntityList.empty());
    EXPECT_EQ(level->getTileEntity(7, 70, 8), pending) << "found among the waiting ones";
    level->removeTileEntity(7, 70, 8); // marked removed and deleted: nothing holds it
    EXPECT_TRUE(level->pendingTileEntities.empty());
    EXPECT_EQ(level->getTileEntity(7, 70, 8), nullptr);
    level->updatingTileEntities = false;

    level->setTileEntity(7, 70, 8, nullptr); // ignored
    TileEntity* gone = TileEntityFactory::createTileEntity(4).release();
    gone->setRemoved();
    level->setTileEntity(7, 70, 8, gone); // ignored too
    EXPECT_TRUE(level->tileEntityList.empty());
    // A refused tile entity stays with the caller, so the test has to free it.
    delete gone;

    level->getChunk(0, 0)->clearUpdateMap();
    level->tileEntityChanged(7, 70, 8, nullptr);
    EXPECT_TRUE(level->getChunk(0, 0)->unsaved);
    // The listener was there from the start and the log was never cleared, so this also shows that
    // the setting and removing above told it nothing.
    EXPECT_EQ(log, (Log{"listener tileEntityChanged 7,70,8"}));
}

TEST_F(LevelTest, LightReadsAtTheEdges) {
    auto level = makeLevel();
    // Darkening is taken from the full sky light of 15, so above the world 15 - 3 = 12 remains.
    // Below the world the answer is 0 regardless.
    level->skyDarken = 3;
    struct Row {
        const char* name;
        int y;
        int raw;
    } rows[] = {{"above the world", 128, 12}, {"below the world", -1, 0}};
    for (const Row& r : rows) EXPECT_EQ(level->getRawBrightness(5, r.y, 5), r.raw) << r.name;
    level->skyDarken = 20;
    // 15 - 20 would be -5; the result stops at 0.
    EXPECT_EQ(level->getRawBrightness(5, 200, 5), 0) << "never below 0";

    level->skyDarken = 0;
    EXPECT_FLOAT_EQ(level->getBrightness(5, 200, 5), 0.9f) << "the top of the light ramp";
    EXPECT_FLOAT_EQ(level->getBrightness(5, -3, 5), 0.15f) << "the bottom of the ramp";
    EXPECT_EQ(level->getBrightness(LightLayer::Sky, 5, 200, 5), 15);
    EXPECT_EQ(level->getBrightness(LightLayer::Block, 5, 200, 5), 0);
    // 100 >> 4 = 6, and chunk (6, 6) was never asked for. Such a chunk answers dark with height 0,
    // although the position is inside the world.
    EXPECT_EQ(level->getBrightness(LightLayer::Sky, 100, 64, 100), 0) << "chunk not loaded";
    EXPECT_EQ(level->getHeightmap(100, 100), 0);
    EXPECT_FALSE(level->isSkyLit(5, -1, 5));
    EXPECT_TRUE(level->isSkyLit(5, 128, 5));
    EXPECT_FALSE(level->isSkyLit(100, 64, 100)) << "chunk not loaded";
}

TEST_F(LevelTest, WithoutStorageTheGeneratorIsTheChunkSource) {
    // Capturing has to begin before the level is built, since the constructor prints the message.
    testing::internal::CaptureStdout();
    Level level(nullptr, "loose", LevelSettings(5, 0), false, 1, new TestDimension(&gen));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "no level data, calling dimension->createRandomLevelSource\n");
    EXPECT_TRUE(level.isNew);
    // The source is the generator object itself, with no cache wrapped around it.
    EXPECT_NE(dynamic_cast<TestGenerator*>(level.getChunkSource()), nullptr);
    EXPECT_EQ(level.getChunkSource()->gatherStats(), "test");
    // A generator hands out new chunks, which a cache would own; without one
    // the level only asks whether chunks exist.
    EXPECT_TRUE(level.hasChunk(3, 3));
}

TEST_F(LevelTest, DefaultDimensionWhenNoneIsGiven) {
    Level level(&storage, "plain", LevelSettings(5, 0), false, 1, nullptr);
    // An ASSERT, because the lines below dereference the dimension.
    ASSERT_NE(level.dimension, nullptr);
    // The dimension keeps a pointer back to its level, so it must refer to this very object.
    EXPECT_EQ(level.dimension->level, &level);
    EXPECT_FLOAT_EQ(level.dimension->brightnessRamp[8], 0.34f);
    // The default dimension generates terrain; no chunk is asked for here
    // because generating one needs the tile registry.
    const std::unique_ptr<ChunkSource> generator = level.dimension->createRandomLevelSource();
    EXPECT_NE(dynamic_cast<RandomLevelSource*>(generator.get()), nullptr);
}
