#include <limits>
#include <map>
#include <memory>
#include <string>

#include <vector>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "world/entity/Entity.h"
#include "world/entity/MobCategory.h"

using namespace testworld;

namespace {

// A non-cube tile that reports a chosen tile kind (stairs, slab, snow).
class KindTile : public NoBoxTile {
public:
    KindTile(int id, int kind) : NoBoxTile(id, Material::stone), kind(kind) {}
    int getTileType() override { return kind; }
    bool isCubeShaped() override { return false; }
    int kind;
};

// A tile that powers everything around it.
class PowerTile : public NoBoxTile {
public:
    using NoBoxTile::NoBoxTile;
    bool getSignal(LevelSource*, int, int, int, int) override { return true; }
    bool getDirectSignal(Level*, int, int, int, int) override { return true; }
};

// A tile whose events are written to the log.
class EventTile : public RecordingTile {
public:
    using RecordingTile::RecordingTile;
    void triggerEvent(Level*, int x, int y, int z, int b0, int b1) override {
        log->push_back("trigger " + pos(x, y, z) + " " + std::to_string(b0) + " " +
                       std::to_string(b1));
    }
};

class ParticleListener : public LevelListener {
public:
    explicit ParticleListener(Particle* answer) : answer(answer) {}
    Particle* addParticle(ParticleType, float, float, float, float, float, float, int) override {
        asked++;
        return answer;
    }
    void playSound(const std::string& name, float x, float y, float z, float, float) override {
        sounds.push_back(name + " " + std::to_string(x) + "," + std::to_string(y) + "," +
                         std::to_string(z));
    }
    Particle* answer;
    int asked = 0;
    std::vector<std::string> sounds;
};

enum : int { STAIRS = 53, KIND_SLAB = 126, SNOW_KIND = 80, POWER = 152, EVENTS = 25 };

class LevelQueriesTest : public WorldTest {
protected:
    LevelQueriesTest() {
        tiles.add(std::make_unique<KindTile>(STAIRS, 1));
        tiles.add(std::make_unique<KindTile>(KIND_SLAB, 2));
        tiles.add(std::make_unique<KindTile>(SNOW_KIND, 4));
        tiles.add(std::make_unique<PowerTile>(POWER, Material::decoration));
        tiles.add(std::make_unique<EventTile>(EVENTS, Material::stone, &log));
    }
};

AABB box(float x0, float y0, float z0, float x1, float y1, float z1) {
    return AABB(x0, y0, z0, x1, y1, z1);
}

} // namespace

TEST_F(LevelQueriesTest, LiquidFireAndMaterialBoxes) {
    auto level = makeLevel();
    level->setTileAndDataNoUpdate(10, 10, 10, WATER, 4); // surface at 10.5
    level->setTileNoUpdate(30, 20, 30, FIRE);
    struct Row {
        const char* name;
        AABB b;
        bool anyLiquid, water, fire, stoneMaterial;
    } rows[] = {
        {"around the water", box(10.2f, 10.2f, 10.2f, 10.8f, 10.8f, 10.8f), true, true, false,
         false},
        {"from the water's surface", box(10.2f, 10.5f, 10.2f, 10.8f, 10.9f, 10.8f), true, true,
         false, false},
        {"just above the surface", box(10.2f, 10.6f, 10.2f, 10.8f, 10.9f, 10.8f), true, false,
         false, false},
        {"beside the water", box(11.2f, 10.2f, 10.2f, 11.8f, 10.8f, 10.8f), false, false, false,
         false},
        {"around the fire", box(29.5f, 19.5f, 29.5f, 30.5f, 20.5f, 30.5f), false, false, true,
         false},
        {"fire, reaching above the world", box(29.5f, 19.5f, 29.5f, 30.5f, 130.0f, 30.5f), false,
         false, true, false},
        {"wholly above the world", box(29.5f, 128.5f, 29.5f, 30.5f, 130.0f, 30.5f), false, false,
         false, false},
        {"fire beside an unloaded chunk", box(29.5f, 19.5f, 29.5f, 200.5f, 20.5f, 30.5f), false,
         false, false, false},
    };
    for (const Row& r : rows) {
        // First: the other queries read tiles and so load the chunks.
        EXPECT_EQ(level->containsFireTile(r.b), r.fire) << r.name;
        EXPECT_EQ(level->containsAnyLiquid(r.b), r.anyLiquid) << r.name;
        EXPECT_EQ(level->containsLiquid(r.b, Material::water), r.water) << r.name;
        EXPECT_EQ(level->containsMaterial(r.b, Material::stone), r.stoneMaterial) << r.name;
    }
    EXPECT_TRUE(level->containsMaterial(box(10.1f, 10.1f, 10.1f, 10.2f, 10.2f, 10.2f),
                                        Material::water));
    EXPECT_FALSE(level->containsLiquid(box(10.1f, 10.1f, 10.1f, 10.2f, 10.2f, 10.2f),
                                       Material::lava));
}

TEST_F(LevelQueriesTest, WaterPushesAlongItsFlow) {
    auto level = makeLevel();
    level->setTileNoUpdate(10, 10, 10, WATER);
    level->setTileNoUpdate(11, 10, 10, WATER);
    Entity e;
    EXPECT_TRUE(level->checkAndHandleWater(box(10.5f, 10.2f, 10.2f, 11.5f, 10.8f, 10.8f),
                                           Material::water, &e));
    // Two cells flow east; the push is 0.004 along the flow, whatever its size.
    EXPECT_FLOAT_EQ(e.motionX, 0.004f);
    EXPECT_FLOAT_EQ(e.motionY, 0.0f);
    Entity dry;
    EXPECT_FALSE(level->checkAndHandleWater(box(20.5f, 10.2f, 20.2f, 21.5f, 10.8f, 20.8f),
                                            Material::water, &dry));
    EXPECT_FLOAT_EQ(dry.motionX, 0.0f);
}

TEST_F(LevelQueriesTest, TopOfAColumn) {
    gen.groundHeight = 64; // stone 0..63
    auto level = makeLevel();
    for (int y = 64; y <= 70; y++) level->setTileNoUpdate(5, y, 5, STONE);
    for (int y = 70; y <= 72; y++) level->setTileNoUpdate(8, y, 8, LEAVES);
    level->setTileNoUpdate(9, 63, 9, 0);
    level->setTileNoUpdate(9, 62, 9, GLASS);
    for (int y = 0; y < 128; y++) level->setTileNoUpdate(12, y, 12, 0);
    struct Row {
        const char* name;
        int x, z;
        int topTile, topY, topSolid;
    } rows[] = {
        {"stone up to 70", 5, 5, STONE, 70, 71},
        {"a tree top above the ground", 8, 8, STONE, 63, 64},
        {"air at 63, glass below", 9, 9, 0, 63, 63},
        {"an empty column", 12, 12, 0, 63, -1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(level->getTopTile(r.x, r.z), r.topTile) << r.name;
        EXPECT_EQ(level->getTopTileY(r.x, r.z), r.topY) << r.name;
        EXPECT_EQ(level->getTopSolidBlock(r.x, r.z), r.topSolid) << r.name;
    }
}

// The open air over a column is passed over in strides: tiles just below,
// at and above a stride's edge, at the floor and the top, and tiles that do
// not block (water, glass under air) must all still be seen.
TEST_F(LevelQueriesTest, TheTopSolidBlockIsFoundThroughAnyStretchOfAir) {
    auto level = makeLevel();
    struct Tile {
        int y, id;
    };
    struct Row {
        const char* name;
        std::vector<Tile> tiles; // in a column of air
        int topSolid;
    };
    const Row rows[] = {
        {"at the floor", {{1, STONE}}, 2},
        {"at the lowest height looked at", {{0, STONE}}, -1},
        {"at the top of a stride", {{7, STONE}}, 8},
        {"at the bottom of a stride", {{8, STONE}}, 9},
        {"high up", {{120, STONE}}, 121},
        {"water above the ground", {{40, STONE}, {100, WATER}}, 41},
        {"glass is solid", {{30, STONE}, {90, GLASS}}, 91},
        {"a roof at the top over open air", {{127, STONE}, {126, STONE}, {20, STONE}}, 21},
        {"only air", {}, -1},
    };
    int x = 1;
    for (const Row& r : rows) {
        for (int y = 0; y < 128; y++) level->setTileNoUpdate(x, y, 3, 0);
        for (const Tile& t : r.tiles) level->setTileNoUpdate(x, t.y, 3, t.id);
        EXPECT_EQ(r.topSolid, level->getTopSolidBlock(x, 3)) << r.name;
        x += 2;
    }
    // A single tile at every height, under air, is found wherever it lies.
    for (int h = 0; h < 128; h++) {
        for (int y = 0; y < 128; y++) level->setTileNoUpdate(30, y, 30, y == h ? STONE : 0);
        EXPECT_EQ(h == 0 ? -1 : h == 127 ? -1 : h + 1, level->getTopSolidBlock(30, 30)) << "height " << h;
    }
}

TEST_F(LevelQueriesTest, SolidTopsAndChestLids) {
    auto level = makeLevel();
    struct Row {
        const char* name;
        int id, data;
        bool topSolid, obstructsChests;
    } rows[] = {
        {"stone", STONE, 0, true, true},
        {"air", 0, 0, false, false},
        {"glass is a cube but not solid", GLASS, 0, false, true},
        {"ordinary stairs", STAIRS, 0, false, false},
        {"upside-down stairs", STAIRS, 4, true, false},
        {"lower slab kind", KIND_SLAB, 0, false, false},
        {"upper slab kind", KIND_SLAB, 8, true, false},
        {"snow 6", SNOW_KIND, 6, false, false},
        {"snow 7", SNOW_KIND, 7, true, false},
        {"snow 15", SNOW_KIND, 15, true, false},
        // The test's half slab is a full stone cube to the top-face rule.
        {"half slab, lower", SLAB, 0, true, true},
        {"half slab, upper", SLAB, 8, true, false},
    };
    int x = 3;
    for (const Row& r : rows) {
        level->setTileAndDataNoUpdate(x, 40, 3, r.id, r.data);
        EXPECT_EQ(level->isTopSolidBlocking(x, 40, 3), r.topSolid) << r.name;
        EXPECT_EQ(level->getTileObstructsChests(x, 40, 3), r.obstructsChests) << r.name;
        x += 2;
    }
    EXPECT_FALSE(level->isTopSolidBlocking(nullptr, 0));
    EXPECT_FALSE(level->isTopSolidBlocking(3, 200, 3));
}

TEST_F(LevelQueriesTest, SignalsFromNeighbours) {
    auto level = makeLevel();
    level->setTileNoUpdate(10, 64, 11, POWER);
    level->setTileNoUpdate(20, 64, 20, STONE);
    level->setTileNoUpdate(20, 65, 20, POWER);
    struct Row {
        const char* name;
        int x, y, z;
        bool direct, neighbour;
    } rows[] = {
        {"beside the power", 10, 64, 10, true, true},
        {"below the power", 10, 63, 11, true, true},
        {"two away", 10, 64, 9, false, false},
        {"beside powered stone", 21, 64, 20, false, true},
        {"the powered stone itself", 20, 64, 20, true, true},
        {"far away", 50, 64, 50, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(level->hasDirectSignal(r.x, r.y, r.z), r.direct) << r.name;
        EXPECT_EQ(level->hasNeighborSignal(r.x, r.y, r.z), r.neighbour) << r.name;
    }
    EXPECT_TRUE(level->getSignal(20, 64, 20, 0)) << "solid stone passes its direct power";
    EXPECT_FALSE(level->getDirectSignal(10, 200, 11, 0));
}

TEST_F(LevelQueriesTest, MayPlace) {
    auto level = makeLevel();
    level->setTileNoUpdate(5, 64, 5, TALLGRASS);
    level->setTileNoUpdate(6, 64, 5, STONE);
    Entity blocker;
    blocker.box = AABB(8.2f, 64.0f, 8.2f, 8.8f, 65.5f, 8.8f);
    blocker.x = 8.5f;
    blocker.y = 64;
    blocker.z = 8.5f;
    blocker.blocksBuilding = true;
    level->addEntity(&blocker);
    struct Row {
        const char* name;
        int id, x, y, z;
        bool ignoreEntities, expected;
    } rows[] = {
        {"air id", 0, 4, 64, 4, false, false},
        {"id without a tile", NO_TILE, 4, 64, 4, false, false},
        {"into air", STONE, 4, 64, 4, false, true},
        {"onto tall grass", STONE, 5, 64, 5, false, true},
        {"onto stone", STONE, 6, 64, 5, false, false},
        {"where an entity stands", STONE, 8, 64, 8, false, false},
        {"where an entity stands, ignored", STONE, 8, 64, 8, true, true},
        {"a tile without a box where an entity stands", GLASS, 8, 64, 8, false, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(level->mayPlace(r.id, r.x, r.y, r.z, r.ignoreEntities, 1), r.expected) << r.name;
    }
    blocker.blocksBuilding = false;
    EXPECT_TRUE(level->mayPlace(STONE, 8, 64, 8, false, 1)) << "an entity that lets us build";
    level->entities.clear();
    level->entityIdMap.clear();
    level->getChunk(0, 0)->removeEntity(&blocker);
}

TEST_F(LevelQueriesTest, SpawnSearches) {
    gen.groundHeight = 64;
    auto level = makeLevel();
    level->setInitialSpawn();
    EXPECT_EQ(level->getSharedSpawnPos(), Pos(128, 64, 128)) << "a valid centre";

    level->levelData.setSpawn(40, 0, 50);
    level->validateSpawn();
    EXPECT_EQ(level->getSharedSpawnPos(), Pos(40, 64, 50)) << "y 0 becomes 64";

    level->setSpawnPos(Pos(1, 2, 3));
    EXPECT_EQ(level->getSharedSpawnPos(), Pos(1, 2, 3));
}

TEST_F(LevelQueriesTest, ASavedSpawnOutsideTheWorldComesToItsEdge) {
    gen.groundHeight = 64;
    auto level = makeLevel();
    const int far = std::numeric_limits<int>::max();
    struct Row {
        const char* name;
        int x, z;
        Pos expected;
    } rows[] = {
        {"inside stays", 40, 50, Pos(40, 70, 50)},
        {"west and north", -5000, -1, Pos(0, 70, 0)},
        {"east and south", 256, 9000, Pos(255, 70, 255)},
        {"the smallest numbers", -far - 1, -far - 1, Pos(0, 70, 0)},
        {"the largest numbers", far, far, Pos(255, 70, 255)},
    };
    for (const Row& r : rows) {
        level->levelData.setSpawn(r.x, 70, r.z);
        level->validateSpawn();
        EXPECT_EQ(level->getSharedSpawnPos(), r.expected) << r.name;
    }
}

TEST_F(LevelQueriesTest, SpawnSearchesEndInAWorldWithoutGround) {
    auto level = makeLevel(); // all air
    for (int y = 0; y <= 80; y++) level->setTileNoUpdate(140, y, 120, STONE);
    level->setInitialSpawn();
    EXPECT_EQ(level->getSharedSpawnPos(), Pos(140, 64, 120));

    level->setTileNoUpdate(140, 80, 120, 0);
    for (int y = 0; y <= 79; y++) level->setTileNoUpdate(140, y, 120, 0);
    level->levelData.setSpawn(30, 70, 30);
    level->validateSpawn();
    EXPECT_EQ(level->getSharedSpawnPos(), Pos(128, 70, 128)) << "nothing solid: the middle";
}

TEST_F(LevelQueriesTest, WeightedMobChoice) {
    struct Row {
        const char* name;
        std::vector<Biome::MobSpawnerData> list;
        std::map<int, int> share; // type -> expected share in percent
    } rows[] = {
        {"empty list", {}, {{0, 100}}},
        {"weights adding to nothing", {{0, 12, 1, 1}, {0, 13, 1, 1}}, {{0, 100}}},
        {"one to three, a zero never", {{1, 10, 1, 1}, {0, 11, 1, 1}, {3, 12, 1, 1}},
         {{10, 25}, {12, 75}}},
    };
    for (const Row& r : rows) {
        gen.mobs = r.list;
        auto level = makeLevel();
        std::map<int, int> counts;
        const int draws = 4000;
        for (int i = 0; i < draws; i++) {
            const Biome::MobSpawnerData d =
                level->getRandomMobSpawnAt(MobCategory::creature, 10, 64, 10);
            if (d.randomWeight < 0) {
                EXPECT_EQ(d.randomWeight, -128) << r.name;
            }
            counts[d.mobClassId]++;
        }
        EXPECT_EQ(counts.size(), r.share.size()) << r.name;
        for (const auto& [type, percent] : r.share) {
            EXPECT_NEAR(counts[type] * 100.0 / draws, percent, 3.0) << r.name << " type " << type;
        }
    }
}

TEST_F(LevelQueriesTest, EventsReachTheListeners) {
    auto level = makeLevel();
    level->setTileNoUpdate(10, 64, 10, EVENTS);
    RecordingListener first(&log, "first"), second(&log, "second");
    level->addListener(&first);
    level->addListener(&second);
    log.clear();

    level->levelEvent(1000, 1, 2, 3, 4);
    level->tileEvent(10, 64, 10, 5, 6);
    level->tileEvent(100, 64, 100, 5, 6); // chunk not loaded
    level->tileEvent(10, 130, 10, 5, 6);  // above the world
    level->playSound(1.5f, 2.5f, 3.5f, "step.stone", 1, 1);
    const Log expected = {
        "first levelEvent 1000 1,2,3 4", "second levelEvent 1000 1,2,3 4",
        "trigger 10,64,10 5 6",          "first tileEvent 10,64,10 5 6",
        "second tileEvent 10,64,10 5 6", "first sound step.stone",
        "second sound step.stone",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(LevelQueriesTest, ParticlesStopAtTheFirstAnswerAndSoundsUseTheFeet) {
    auto level = makeLevel();
    auto* fake = reinterpret_cast<Particle*>(&log); // never dereferenced
    ParticleListener none(nullptr), some(fake), later(fake);
    level->addListener(&none);
    level->addListener(&some);
    level->addListener(&later);
    EXPECT_EQ(level->addParticle(ParticleType(0), 1, 2, 3, 0, 0, 0, 0), fake);
    EXPECT_EQ(none.asked, 1);
    EXPECT_EQ(some.asked, 1);
    EXPECT_EQ(later.asked, 0) << "never asked once a particle was made";

    Entity e;
    e.x = 1;
    e.y = 5;
    e.z = 2;
    e.positionHeight = 1.5f;
    level->playSound(&e, "hurt", 1, 1);
    EXPECT_EQ(none.sounds, std::vector<std::string>({"hurt 1.000000,3.500000,2.000000"}));
}
