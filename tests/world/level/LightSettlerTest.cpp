#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/level/LevelListener.h"
#include "world/level/LightLayer.h"
#include "world/level/LightSettler.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/support/GeneratedWorld.h"
#include "world/support/WorldFingerprint.h"
#include "world/tile/Tile.h"

namespace {

using testworld::GeneratedLevel;
using testworld::GeneratorTables;
using testworld::WorldFingerprint;

class LightSettlerTest : public ::testing::Test {
protected:
    GeneratorTables tables;

    // Both light layers of every chunk as in the other level.
    static void expectSameLight(Level& expected, Level& actual, const std::string& what) {
        for (int i = 0; i < 256; i++) {
            LevelChunk* a = expected.getChunk(i >> 4, i & 15);
            LevelChunk* b = actual.getChunk(i >> 4, i & 15);
            ASSERT_EQ(0, std::memcmp(a->skyLight.data.get(), b->skyLight.data.get(), LevelChunk::CELLS / 2))
                << what << ": sky light of chunk " << i;
            ASSERT_EQ(0, std::memcmp(a->blockLight.bytes(), b->blockLight.bytes(), LevelChunk::CELLS / 2))
                << what << ": block light of chunk " << i;
        }
    }

    // Every light nibble of the world at random, every chunk due again: the
    // state a settler must not depend on.
    static void scrambleAndDue(Level& level, unsigned seed) {
        std::mt19937 noise(seed);
        for (int i = 0; i < 256; i++) {
            LevelChunk* c = level.getChunk(i >> 4, i & 15);
            for (int k = 0; k < LevelChunk::CELLS / 2; k++) {
                c->skyLight.data[k] = (uint8_t)noise();
                c->blockLight.writableBytes()[k] = (uint8_t)noise();
            }
            level.chunksToRelight.insert(ChunkPos(i >> 4, i & 15));
        }
    }
};

struct CountingListener : LevelListener {
    void tileBrightnessChanged(int, int, int) override { heard++; }
    int heard = 0;
};

// The queue of light boxes and the settler reach the same bytes in new
// worlds (lava and water included), on any number of threads and from any
// light the world held before.
TEST_F(LightSettlerTest, NewWorldsSettleToTheQueuesBytesOnAnyNumberOfThreads) {
    struct Row {
        long long seed;
        unsigned threads;
    };
    const Row rows[] = {{12345, 1}, {12345, 4}, {12345, 15}, {-98765, 2}, {-98765, 64}, {2024, 7}};
    long long builtSeed = 0;
    std::unique_ptr<GeneratedLevel> queued, settled;
    unsigned scramble = 1;
    for (const Row& row : rows) {
        const std::string what = "seed " + std::to_string(row.seed) + " on " + std::to_string(row.threads);
        if (queued == nullptr || builtSeed != row.seed) {
            queued = std::make_unique<GeneratedLevel>(row.seed);
            settled = std::make_unique<GeneratedLevel>(row.seed);
            queued->forceAll();
            settled->forceAll();
            queued->settleLight();
            builtSeed = row.seed;
            // Straight from decoration, as a new world is readied.
            settled->level->settleLights(row.threads);
        } else {
            scrambleAndDue(*settled->level, scramble++);
            settled->level->settleLights(row.threads);
        }
        EXPECT_EQ(0, settled->level->getLightsToUpdate()) << what;
        EXPECT_EQ(0, settled->level->getChunksToRelight()) << what;
        expectSameLight(*queued->level, *settled->level, what);
        // Only the chunks with any block light hold its bytes, also those
        // that held scrambled bytes before: nearly none in a new world.
        int holding = 0;
        for (int i = 0; i < 256; i++) {
            const LevelChunk* c = settled->level->getChunk(i >> 4, i & 15);
            const uint8_t* light = c->blockLight.bytes();
            const bool lit = std::any_of(light, light + LevelChunk::CELLS / 2, [](uint8_t b) { return b != 0; });
            EXPECT_EQ(c->blockLight.holdsBytes(), lit) << what << ": chunk " << i;
            holding += c->blockLight.holdsBytes();
        }
        EXPECT_LT(holding, 16) << what;
        if (row.seed == 12345) {
            EXPECT_EQ(3582383883427729987ull, WorldFingerprint::of(*settled->level, true)) << what;
        }
    }
}

// A new world decorated without queueing light boxes at all, then settled,
// is the world decorated with them and settled by the queue, to the byte:
// decoration reads no light that the boxes would change.
TEST_F(LightSettlerTest, DecoratingWithoutLightBoxesThenSettlingGivesTheSameWorld) {
    for (long long seed : {12345LL, -98765LL}) {
        GeneratedLevel queued(seed, true), quiet(seed, true);
        queued.forceAll();
        queued.settleLight();
        quiet.level->setUpdateLights(false);
        quiet.forceAll();
        quiet.level->setUpdateLights(true);
        EXPECT_EQ(0, quiet.level->getLightsToUpdate());
        quiet.level->settleLights(6);
        EXPECT_EQ(WorldFingerprint::of(*queued.level, true), WorldFingerprint::of(*quiet.level, true)) << seed;
        EXPECT_EQ(queued.level->getAllEntities().size(), quiet.level->getAllEntities().size()) << seed;
        EXPECT_EQ(queued.level->getPendingTickCount(), quiet.level->getPendingTickCount()) << seed;
    }
}

// When not every chunk is due, or someone listens for light changes, the
// queue runs as before: its boxes are settled and the listener hears them.
TEST_F(LightSettlerTest, APartialRelightOrAListenerRunsTheQueue) {
    struct Row {
        const char* name;
        bool listen;
        bool everyChunkDue;
    };
    const Row rows[] = {
        {"one lamp placed", false, false},
        {"every chunk due, with a listener", true, true},
    };
    for (const Row& row : rows) {
        GeneratedLevel queued(12345), settled(12345);
        for (GeneratedLevel* w : {&queued, &settled}) {
            w->forceAll();
            w->settleLight();
            // A glowing tile in the open raises block light around it.
            w->level->setTile(100, 100, 100, Tile::lightGem->id, 3);
            if (row.everyChunkDue) {
                for (int i = 0; i < 256; i++) w->level->chunksToRelight.insert(ChunkPos(i >> 4, i & 15));
            }
        }
        CountingListener listener;
        if (row.listen) settled.level->addListener(&listener);
        ASSERT_GT(settled.level->getLightsToUpdate(), 0) << row.name;
        queued.settleLight();
        settled.level->settleLights(8);
        EXPECT_EQ(0, settled.level->getLightsToUpdate()) << row.name;
        EXPECT_EQ(15, settled.level->getBrightness(LightLayer::Block, 100, 100, 100)) << row.name;
        if (row.listen) {
            EXPECT_GT(listener.heard, 0) << row.name;
        }
        expectSameLight(*queued.level, *settled.level, row.name);
        if (row.listen) settled.level->removeListener(&listener);
    }
}

// A world with a chunk missing is refused untouched.
TEST_F(LightSettlerTest, AWorldWithAMissingChunkIsRefused) {
    GeneratedLevel world(12345);
    world.level->setUpdateLights(false);
    for (int i = 0; i < 255; i++) world.level->getChunk(i >> 4, i & 15);
    LevelChunk* first = world.level->getChunk(0, 0);
    const std::vector<uint8_t> before(first->skyLight.data.get(), first->skyLight.data.get() + LevelChunk::CELLS / 2);
    EXPECT_FALSE(LightSettler::settle(*world.level, 4));
    EXPECT_FALSE(world.level->hasChunk(15, 15));
    EXPECT_EQ(0, std::memcmp(before.data(), first->skyLight.data.get(), before.size()));
}

} // namespace
