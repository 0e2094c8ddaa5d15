#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "math/PerlinNoise.h"
#include "math/Random.h"
#include "world/entity/AgableMob.h"
#include "world/entity/Mob.h"
#include "world/entity/player/Player.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/levelgen/RandomLevelSource.h"
#include "world/support/GeneratedWorld.h"
#include "world/support/OwnedGenerator.h"
#include "world/support/WorldFingerprint.h"

namespace {

using testworld::GeneratedLevel;
using testworld::GeneratorTables;
using testworld::OwnedGenerator;
using testworld::WorldFingerprint;

class GenerationDeterminismTest : public ::testing::Test {
protected:
    GeneratorTables tables;
};

TEST_F(GenerationDeterminismTest, SameSeedGivesIdenticalTilesDataAndLightInEveryChunk) {
    GeneratedLevel a(12345);
    GeneratedLevel b(12345);
    a.forceAll();
    b.forceAll();
    a.settleLight();
    b.settleLight();
    for (int i = 0; i < 256; i++) {
        LevelChunk* ca = a.level->getChunk(i >> 4, i & 15);
        LevelChunk* cb = b.level->getChunk(i >> 4, i & 15);
        SCOPED_TRACE("chunk " + std::to_string(i));
        ASSERT_EQ(0, std::memcmp(ca->blocks, cb->blocks, LevelChunk::CELLS));
        ASSERT_EQ(0, std::memcmp(ca->data.data.get(), cb->data.data.get(), LevelChunk::CELLS / 2));
        ASSERT_EQ(0, std::memcmp(ca->skyLight.data.get(), cb->skyLight.data.get(), LevelChunk::CELLS / 2));
        ASSERT_EQ(0, std::memcmp(ca->blockLight.bytes(), cb->blockLight.bytes(), LevelChunk::CELLS / 2));
    }
    // The settled light of this world, pinned like its tiles.
    EXPECT_EQ(3582383883427729987ull, WorldFingerprint::of(*a.level, true));
    // And settled for good: lighting every chunk afresh changes nothing.
    for (int i = 0; i < 256; i++) a.level->chunksToRelight.insert(ChunkPos(i >> 4, i & 15));
    a.settleLight();
    EXPECT_EQ(3582383883427729987ull, WorldFingerprint::of(*a.level, true));
}

// Pinned digests of whole decorated worlds: any change to a generated bit
// (noise, order of draws, rounding) shows here.
TEST_F(GenerationDeterminismTest, DecoratedWorldsKeepTheirPinnedFingerprints) {
    struct Row {
        long long seed;
        uint64_t fingerprint;
    };
    const Row rows[] = {
        {12345, 8079817119272062399ull},
        {-98765, 3917029293736390368ull},
    };
    for (const Row& row : rows) {
        GeneratedLevel world(row.seed);
        world.level->setUpdateLights(false);
        world.forceAll();
        EXPECT_EQ(row.fingerprint, WorldFingerprint::of(*world.level, false)) << "seed " << row.seed;
    }
}

TEST_F(GenerationDeterminismTest, RawChunksDoNotDependOnTheOrderOfRequests) {
    GeneratedLevel host(2024);
    OwnedGenerator forward(host.level.get(), 2024);
    OwnedGenerator shuffled(host.level.get(), 2024);
    std::vector<int> order;
    for (int i = 0; i < 40; i++) order.push_back((i * 37) % 256);
    std::vector<int> other = order;
    std::mt19937 shuffle(7);
    std::shuffle(other.begin(), other.end(), shuffle);
    for (int i : order) forward.gen.getChunk(i >> 4, i & 15);
    for (int i : other) shuffled.gen.getChunk(i >> 4, i & 15);
    for (int i : order) {
        LevelChunk* a = forward.gen.getChunk(i >> 4, i & 15);
        LevelChunk* b = shuffled.gen.getChunk(i >> 4, i & 15);
        EXPECT_EQ(0, std::memcmp(a->blocks, b->blocks, LevelChunk::CELLS)) << "chunk " << i;
    }
}

TEST_F(GenerationDeterminismTest, ARepeatedRequestReturnsTheSameChunkWithoutRegenerating) {
    GeneratedLevel host(1);
    OwnedGenerator owned(host.level.get(), 1);
    LevelChunk* first = owned.gen.getChunk(3, 4);
    first->blocks[LevelChunk::cellIndex(0, 100, 0)] = 42;
    owned.gen.random.setSeed(99);
    const Random before = owned.gen.random;
    LevelChunk* again = owned.gen.getChunk(3, 4);
    Random after = owned.gen.random;
    Random expected = before;
    EXPECT_EQ(first, again);
    EXPECT_EQ(42, again->blocks[LevelChunk::cellIndex(0, 100, 0)]);
    EXPECT_EQ(expected.genrand_int32(), after.genrand_int32()) << "no draw for a kept chunk";
    EXPECT_EQ(1u, owned.gen.generatedChunks.size());
}

TEST_F(GenerationDeterminismTest, ChunkKeysPackSignsAndLowBits) {
    struct Row {
        const char* name;
        int x, z;
        uint32_t key;
    };
    const Row rows[] = {
        {"origin", 0, 0, 0x00000000u},
        {"positive", 3, 5, 0x00030005u},
        {"largest low bits", 0x7FFF, 0x7FFF, 0x7FFF7FFFu},
        {"negative x", -1, 0, 0xFFFF0000u},
        {"negative z", 0, -1, 0x0000FFFFu},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.key, RandomLevelSource::chunkKey(row.x, row.z)) << row.name;
    }
}

TEST_F(GenerationDeterminismTest, ConstructorLogsTheNextDrawOfItsGenerator) {
    GeneratedLevel host(5);
    for (int seed : {5, -7, 123456789}) {
        Random expected(seed);
        for (int octaves : {16, 16, 8, 4, 4, 10, 16, 8}) PerlinNoise(&expected, octaves);
        const std::string line =
            "random.get : " + std::to_string((int)(expected.genrand_int32() >> 1)) + "\n";
        testing::internal::CaptureStdout();
        RandomLevelSource gen(host.level.get(), seed, 1, false);
        EXPECT_EQ(line, testing::internal::GetCapturedStdout()) << "seed " << seed;
        // The log reads a copy: the generator's own sequence is untouched.
        Random replay(seed);
        for (int octaves : {16, 16, 8, 4, 4, 10, 16, 8}) PerlinNoise(&replay, octaves);
        EXPECT_EQ(replay.genrand_int32(), gen.random.genrand_int32());
    }
}

} // namespace

namespace {

// The tiles and data of every chunk, then every entity's kind and tile
// position, in the level's order.
uint64_t playedFingerprint(Level& level) {
    uint64_t h = WorldFingerprint::of(level, false);
    for (Entity* e : level.getAllEntities()) {
        const int fields[4] = {e->getEntityTypeId(), Mth::floor(e->x), Mth::floor(e->y),
                               Mth::floor(e->z)};
        WorldFingerprint::mix(h, reinterpret_cast<const uint8_t*>(fields), (int)sizeof fields);
    }
    return h;
}

// The same, with what a mob's own choices change besides its place: its
// health, its age, the exact position and the facing.
uint64_t livingFingerprint(Level& level) {
    uint64_t h = playedFingerprint(level);
    for (Entity* e : level.getAllEntities()) {
        auto* mob = dynamic_cast<Mob*>(e);
        if (mob == nullptr) continue;
        auto* agable = dynamic_cast<AgableMob*>(mob);
        const float fields[6] = {mob->x, mob->y, mob->z, mob->yaw, (float)mob->health,
                                 agable != nullptr ? (float)agable->getAge() : 0.0f};
        WorldFingerprint::mix(h, reinterpret_cast<const uint8_t*>(fields), (int)sizeof fields);
    }
    return h;
}

// A generated world played with a player standing in it. With mobs, the
// decoration places the first herds, the host's spawner adds animals and
// monsters (on a level that is not peaceful) and every mob thinks, walks
// and searches paths as it would in a game.
struct PlayedWorld {
    PlayedWorld(long long seed, bool mobs) : world(seed, mobs) {
        Level& level = *world.level;
        level.setUpdateLights(false);
        if (mobs) {
            // At night, so that monsters come out around the player.
            level.difficulty = 2;
            level.setTime(Level::DAY_LENGTH * 5 / 8);
        } else {
            level.mobSpawner = [](Level*, bool, bool) { return 0; };
        }
        Mth::_random.setSeed(1);
        world.forceAll();
        level.prepare();
        auto* player = new Player(&level);
        player->setPos(128.5f, (float)world.dryFeetHeight(128, 128), 128.5f);
        level.addEntity(player);
    }
    void play(int ticks) {
        for (int t = 0; t < ticks; t++) {
            world.level->tickEntities();
            world.level->tick();
        }
    }
    int mobCount() {
        int n = 0;
        for (Entity* e : world.level->getAllEntities()) n += e->isMob() && !e->isPlayer() ? 1 : 0;
        return n;
    }
    GeneratedLevel world;
};

} // namespace

// A prepared world played for a while without mobs: liquids flow, lava sets
// fire, plants grow and the player falls and walks on the ground. Any change
// to how a tick of tiles plays out shows here.
TEST_F(GenerationDeterminismTest, APlayedWorldKeepsItsPinnedFingerprint) {
    PlayedWorld played(12345, false);
    const uint64_t prepared = playedFingerprint(*played.world.level);
    played.play(600);
    const uint64_t after = playedFingerprint(*played.world.level);
    EXPECT_NE(prepared, after) << "the ticks changed the world";
    EXPECT_EQ(9697190490312176644ull, after);
}

// Mobs play from the world's seed too: two plays of one world give the same
// world, whatever the process did before (other levels, other entities, the
// generators of entities outside a level), and that world is pinned.
TEST_F(GenerationDeterminismTest, APlayedWorldWithMobsRepeatsAndKeepsItsPinnedFingerprint) {
    constexpr int TICKS = 600;
    PlayedWorld first(12345, true);
    const int herds = first.mobCount();
    first.play(TICKS);
    const uint64_t once = livingFingerprint(*first.world.level);
    EXPECT_GT(herds, 0) << "the decoration placed herds";
    EXPECT_GT(first.mobCount(), herds) << "the spawner added mobs";

    // Disturb what the process shares: ids, and the generators of
    // entities that stand in no level.
    for (int i = 0; i < 37; i++) {
        Player stray(nullptr);
        stray.sharedRandom().genrand_int32();
    }
    PlayedWorld second(12345, true);
    second.play(TICKS);
    EXPECT_EQ(once, livingFingerprint(*second.world.level));
    EXPECT_EQ(411370731342844930ull, once);
}
