#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "math/PerlinNoise.h"
#include "math/Random.h"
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
        ASSERT_EQ(0, std::memcmp(ca->blockLight.data.get(), cb->blockLight.data.get(), LevelChunk::CELLS / 2));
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

} // namespace

// A prepared world played for a while with a player standing in it: liquids
// flow, lava sets fire, plants grow and the player falls and walks on the
// ground. Any change to how a tick plays out shows here. Mobs are left out:
// each draws from a generator of its own seeded from the clock.
TEST_F(GenerationDeterminismTest, APlayedWorldKeepsItsPinnedFingerprint) {
    constexpr int TICKS = 600;
    GeneratedLevel world(12345);
    Level& level = *world.level;
    level.setUpdateLights(false);
    level.mobSpawner = [](Level*, bool, bool) { return 0; };
    Mth::_random.setSeed(1);
    world.forceAll();
    level.prepare();
    auto* player = new Player(&level);
    player->setPos(128.5f, (float)world.dryFeetHeight(128, 128), 128.5f);
    level.addEntity(player);
    const uint64_t prepared = playedFingerprint(level);
    for (int t = 0; t < TICKS; t++) {
        level.tickEntities();
        level.tick();
    }
    const uint64_t played = playedFingerprint(level);
    EXPECT_NE(prepared, played) << "the ticks changed the world";
    EXPECT_EQ(9697190490312176644ull, played);
}
