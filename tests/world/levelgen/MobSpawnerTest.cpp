/*
 * Runs MobSpawner against one generated world and checks where mobs appear, how many may live at
 * once and which kinds are allowed. The world is built once for the suite, so entities and tiles
 * left by one test would reach the next. Each test therefore starts by installing a mob maker and
 * a fixed spawn point, and ends by removing every entity. Mobs come in either through the maker,
 * when the spawner asks for a type, or straight from a test that needs a known number present.
 * Counts are then read back from the level's entity list by base type, where 1 is a monster and 2
 * an animal.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "math/Pos.h"
#include "math/Random.h"
#include "world/entity/AgableMob.h"
#include "world/entity/MobCategory.h"
#include "world/entity/MobFactory.h"
#include "world/entity/player/Player.h"
#include "world/level/MobSpawner.h"
#include "world/level/biome/Biome.h"
#include "world/support/GeneratedWorld.h"

namespace {

using testworld::GeneratedLevel;
using testworld::SuiteWorld;

// Stand-ins for the mob kinds: animals (10..13) and monsters (32..35).
class StandInMob : public AgableMob {
public:
    // Both numbers are handed back unchanged by the getters, so a test can pair any type with any
    // category, such as type 99 counted as a monster.
    StandInMob(int type, int baseType) : type(type), baseType(baseType) {}
    int getEntityTypeId() const override { return type; }
    int getCreatureBaseType() const override { return baseType; }
    int type;
    int baseType;
};

class MobSpawnerTest : public ::testing::Test {
protected:
    // world points into the object that shared owns, so only shared is deleted and both pointers
    // are cleared together.
    static void SetUpTestSuite() {
        shared = new SuiteWorld(12345);
        world = &shared->world;
    }
    static void TearDownTestSuite() {
        delete shared;
        shared = nullptr;
        world = nullptr;
    }

    void SetUp() override {
        level = world->level.get();
        // Types outside the two ranges give null, so only these eight kinds can come from the
        // maker.
        MobFactory::setMaker([](int type, Level* lvl) -> Mob* {
            Mob* m = nullptr;
            if (type >= 10 && type <= 13) m = new StandInMob(type, 2);
            if (type >= 32 && type <= 35) m = new StandInMob(type, 1);
            if (m != nullptr) m->level = lvl;
            return m;
        });
        // The distance test measures from this same point, so the two must change together.
        level->setSpawnPos(Pos(200, 64, 200));
    }
    void TearDown() override {
        // The loop walks a copy of the list, so it stays valid even if removeEntity changes
        // level->entities.
        for (Entity* e : std::vector<Entity*>(level->entities)) {
            e->leftGame = true;
            level->removeEntity(e);
        }
        level->tickEntities();
        MobFactory::setMaker(nullptr);
    }

    Player* addPlayer(float x, float y, float z) {
        auto* p = new Player();
        p->setPos(x, y, z);
        level->addEntity(p);
        return p;
    }

    // Entities already marked removed are skipped, so a count is right even while they are still
    // in the list. The pointers are borrowed from the level.
    std::vector<Entity*> mobsOf(int baseType) {
        std::vector<Entity*> out;
        for (Entity* e : level->entities) {
            if (!e->removed && e->getCreatureBaseType() == baseType) out.push_back(e);
        }
        return out;
    }

    // Bypasses the spawner and its caps. Monsters stand one block apart along x from 5, so 21 of
    // them reach x = 25.
    void addMonsters(int n, int type) {
        for (int i = 0; i < n; i++) {
            auto* m = new StandInMob(type, 1);
            m->level = level;
            m->setPos(5.0f + (float)i, 120.0f, 5.0f);
            level->addEntity(m);
        }
    }

    static float distSqr(const Entity* e, float x, float y, float z) { return e->distanceToSqr(x, y, z); }

    static SuiteWorld* shared;
    static GeneratedLevel* world;
    Level* level = nullptr;
};

SuiteWorld* MobSpawnerTest::shared = nullptr;
GeneratedLevel* MobSpawnerTest::world = nullptr;

TEST_F(MobSpawnerTest, NothingSpawnsWithin24BlocksOfAPlayerOrTheSpawnPoint) {
    Player* player = addPlayer(60.5f, 70.0f, 60.5f);
    for (int t = 0; t < 400; t++) MobSpawner::tick(level, true, false);
    for (int t = 0; t < 3; t++) MobSpawner::tick(level, true, true);
    const std::vector<Entity*> monsters = mobsOf(1);
    const std::vector<Entity*> animals = mobsOf(2);
    // Without these two checks the distance loop below could pass by having nothing to look at.
    EXPECT_FALSE(monsters.empty());
    EXPECT_FALSE(animals.empty());
    std::vector<Entity*> all = monsters;
    all.insert(all.end(), animals.begin(), animals.end());
    for (Entity* e : all) {
        EXPECT_GE(distSqr(e, player->x, player->y, player->z), 24.0f * 24.0f);
        EXPECT_GE(distSqr(e, 200.0f, 64.0f, 200.0f), 24.0f * 24.0f);
    }
}

TEST_F(MobSpawnerTest, TheMonsterCapHoldsAfterEverySpawnAndSkipsAFullCategory) {
    addPlayer(128.5f, 70.0f, 128.5f);
    struct Row {
        const char* name;
        int present;
        int most;
    };
    // More than the cap of 20 stops the category; at 20 it still runs, and
    // one spawn past the cap ends the pass.
    const Row rows[] = {{"over the cap", 21, 21}, {"at the cap", 20, 21}, {"empty", 0, 21}};
    // With 21 present the count must stay exactly 21; with 20 it must grow, and only to 21; from
    // none it must end between 1 and 21. Monsters of the previous row are cleared first, as they
    // would count toward the cap.
    for (const Row& row : rows) {
        for (Entity* e : mobsOf(1)) level->removeEntity(e);
        level->tickEntities();
        addMonsters(row.present, 99);
        for (int t = 0; t < 600; t++) MobSpawner::tick(level, true, false);
        EXPECT_LE((int)mobsOf(1).size(), row.most) << row.name;
        if (row.present > 20) EXPECT_EQ(row.present, (int)mobsOf(1).size()) << row.name;
        else EXPECT_GT((int)mobsOf(1).size(), row.present) << row.name;
    }
}

TEST_F(MobSpawnerTest, AKindAtItsOwnCapIsNotChosenAgain) {
    addPlayer(128.5f, 70.0f, 128.5f);
    // Zombies weigh 12 of the default 30: at most 12 are kept by the spawner.
    addMonsters(12, 32);
    for (int t = 0; t < 400; t++) MobSpawner::tick(level, true, false);
    int zombies = 0;
    for (Entity* e : mobsOf(1)) zombies += e->getEntityTypeId() == 32 ? 1 : 0;
    EXPECT_EQ(12, zombies);
    // Shows that the passes did spawn monsters, so the steady 12 above is not the result of an
    // idle spawner.
    EXPECT_GT((int)mobsOf(1).size(), 12) << "other kinds still come";
}

TEST_F(MobSpawnerTest, AFriendlyPassNeverSpawnsMonstersAndNoPlayersMeansNoChunks) {
    MobSpawner::tick(level, true, false);
    EXPECT_TRUE(MobSpawner::chunksToPoll.empty());
    EXPECT_TRUE(mobsOf(1).empty());

    addPlayer(128.5f, 70.0f, 128.5f);
    for (int t = 0; t < 5; t++) MobSpawner::tick(level, true, true);
    // One player is enough to poll 16 by 16 chunks, which is 256.
    EXPECT_EQ(256u, MobSpawner::chunksToPoll.size());
    EXPECT_TRUE(mobsOf(1).empty());
    EXPECT_FALSE(mobsOf(2).empty());
}

TEST_F(MobSpawnerTest, OnlyAnimalsBecomeBabiesAndTheChoiceLeavesTheLevelRandomAlone) {
    struct Row {
        const char* name;
        int baseType;
        int fewest, most;
    };
    // A chance of 0.5 over 200 animals gives about 100 babies, so 60 to 140 leaves wide room for
    // luck, while a single baby monster fails.
    const Row rows[] = {{"animals", 2, 60, 140}, {"monsters", 1, 0, 0}};
    for (const Row& row : rows) {
        // The copy marks the generator's state before the calls. If makeBabyMob drew from
        // level->random, the next numbers of the two would differ. The comparison itself draws
        // once, so each row takes a new copy.
        const Random before = level->random;
        int babies = 0;
        for (int i = 0; i < 200; i++) {
            StandInMob mob(row.baseType == 2 ? 12 : 32, row.baseType);
            MobSpawner::makeBabyMob(&mob, 0.5f);
            babies += mob.isBaby() ? 1 : 0;
        }
        Random expected = before;
        EXPECT_EQ(expected.genrand_int32(), level->random.genrand_int32()) << row.name;
        EXPECT_GE(babies, row.fewest) << row.name;
        EXPECT_LE(babies, row.most) << row.name;
    }
}

TEST_F(MobSpawnerTest, AddMobLeavesARefusedMobWithTheCallerUnlessForced) {
    // canSpawn always refuses here, so only the last argument of addMob can let this mob in.
    class Picky : public StandInMob {
    public:
        Picky() : StandInMob(12, 2) {}
        bool canSpawn() override { return false; }
    };
    // A refused mob still belongs to the caller, so the unique_ptr frees it. The forced one below
    // is a plain pointer because the level holds it afterwards.
    auto refused = std::make_unique<Picky>();
    refused->level = level;
    EXPECT_FALSE(MobSpawner::addMob(level, refused.get(), 10.5f, 70, 10.5f, 90, 0, false));
    // The facing is set even though the mob is refused, so addMob places it before asking
    // canSpawn.
    EXPECT_FLOAT_EQ(90.0f, refused->yaw);
    EXPECT_TRUE(mobsOf(2).empty());
    auto* forced = new Picky();
    forced->level = level;
    EXPECT_TRUE(MobSpawner::addMob(level, forced, 10.5f, 70, 10.5f, 0, 0, true));
    EXPECT_EQ(1u, mobsOf(2).size());
}

// The area starts at (40, 20) and is 16 wide each way, so x runs from 40 up to but not including
// 56, and z from 20 to 36. Herds of all 300 seeds gather in the level and are checked together.
TEST_F(MobSpawnerTest, HerdsOfANewChunkStayInsideTheirArea) {
    int placed = 0;
    for (int seed = 0; seed < 300; seed++) {
        Random random(seed);
        MobSpawner::postProcessSpawnMobs(level, Biome::forest, 40, 20, 16, 16, &random);
    }
    for (Entity* e : mobsOf(2)) {
        placed++;
        EXPECT_GE(e->x, 40.0f);
        EXPECT_LT(e->x, 56.0f);
        EXPECT_GE(e->z, 20.0f);
        EXPECT_LT(e->z, 36.0f);
    }
    EXPECT_GT(placed, 0);
    EXPECT_TRUE(mobsOf(1).empty()) << "herds are creatures";
}

// Uses the same area as the forest test, where herds do appear, so the biome is what keeps this
// one empty.
TEST_F(MobSpawnerTest, ADesertGetsNoHerds) {
    for (int seed = 0; seed < 100; seed++) {
        Random random(seed);
        MobSpawner::postProcessSpawnMobs(level, Biome::desert, 40, 20, 16, 16, &random);
    }
    EXPECT_TRUE(mobsOf(2).empty());
}

TEST_F(MobSpawnerTest, SpawnPositionsNeedFloorRoomAndTheRightMaterial) {
    struct Row {
        const char* name;
        const MobCategory* category;
        int below, at, above;
        bool ok;
    };
    const int stone = Tile::rock->id, water = Tile::calmWater->id;
    const Row rows[] = {
        {"on stone in air", &MobCategory::creature, stone, 0, 0, true},
        {"no floor", &MobCategory::creature, 0, 0, 0, false},
        {"in water", &MobCategory::creature, stone, water, 0, false},
        {"no head room", &MobCategory::monster, stone, 0, stone, false},
        {"fish in water", &MobCategory::waterCreature, stone, water, water, true},
        {"fish in air", &MobCategory::waterCreature, stone, 0, 0, false},
    };
    // Each row rewrites all three tiles of one column, so nothing carries over from the row
    // before. The position asked about is y = 100, with its floor at 99 and head room at 101.
    for (const Row& row : rows) {
        level->setTileNoUpdate(7, 99, 7, row.below);
        level->setTileNoUpdate(7, 100, 7, row.at);
        level->setTileNoUpdate(7, 101, 7, row.above);
        EXPECT_EQ(row.ok, MobSpawner::isSpawnPositionOk(*row.category, level, 7, 100, 7)) << row.name;
    }
    // The world outlives this test, so the stone and water are cleared from the column.
    for (int y = 99; y <= 101; y++) level->setTileNoUpdate(7, y, 7, 0);
}

} // namespace
