/*
 * Checks which tiles cave carving and the lattice chunk source leave in a chunk. The cave tests
 * begin with an array of rock over one unbreakable layer, let the fixture's carver change it in
 * place, and compare the result with that known start. Three of them carve whole chunks of a
 * seeded level through apply, while the fourth seeds the carver's own random and digs a single
 * room. The last test reuses the same seeded level but asks a chunk source for finished chunks.
 */
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "world/level/chunk/LevelChunk.h"
#include "world/level/levelgen/LargeCaveFeature.h"
#include "world/level/levelgen/PerformanceTestChunkSource.h"
#include "world/support/GeneratedWorld.h"

namespace {

using testworld::GeneratedLevel;
using testworld::GeneratorTables;

class CaveTest : public ::testing::Test {
protected:
    CaveTest() : host(12345) {}

    // Rock over a bedrock floor.
    static std::vector<unsigned char> rockChunk() {
        std::vector<unsigned char> blocks(LevelChunk::CELLS, (unsigned char)Tile::rock->id);
        for (int x = 0; x < 16; x++)
            for (int z = 0; z < 16; z++) blocks[LevelChunk::cellIndex(x, 0, z)] = (unsigned char)Tile::unbreakable->id;
        return blocks;
    }

    static int count(const std::vector<unsigned char>& blocks, int id) {
        int n = 0;
        for (unsigned char b : blocks) n += b == id ? 1 : 0;
        return n;
    }

    // Members are built in this order and destroyed in reverse, so the tables exist before the
    // level in host is made and outlive it.
    GeneratorTables tables;
    GeneratedLevel host;
    LargeCaveFeature caves;
};

TEST_F(CaveTest, CarvingStaysBetweenTheFloorAndY120AndFillsTheDeepWithLava) {
    int carvedChunks = 0;
    for (int cx = 0; cx < 16; cx++) {
        std::vector<unsigned char> blocks = rockChunk();
        caves.apply(nullptr, host.level.get(), cx, 3, blocks.data(), 0);
        for (int x = 0; x < 16; x++) {
            for (int z = 0; z < 16; z++) {
                EXPECT_EQ(Tile::unbreakable->id, blocks[LevelChunk::cellIndex(x, 0, z)]);
                for (int y = 1; y < 128; y++) {
                    const int id = blocks[LevelChunk::cellIndex(x, y, z)];
                    if (id == Tile::rock->id) continue;
                    EXPECT_LT(y, 120);
                    // The lava limit is exclusive: a carved cell at y 9 must hold lava, one at y
                    // 10 must be air.
                    EXPECT_EQ(y < 10 ? Tile::lava->id : 0, id) << x << "," << y << "," << z;
                }
            }
        }
        // An uncarved chunk holds CELLS - 256 rock, because the floor layer takes 16 * 16 = 256
        // cells. Any smaller count means that something was dug, and without one such chunk the
        // checks above would pass on plain rock.
        carvedChunks += count(blocks, Tile::rock->id) < LevelChunk::CELLS - 256 ? 1 : 0;
    }
    EXPECT_GT(carvedChunks, 0);
}

TEST_F(CaveTest, AChunkIsCarvedTheSameWhateverWasCarvedBefore) {
    std::vector<unsigned char> first = rockChunk();
    caves.apply(nullptr, host.level.get(), 5, 3, first.data(), 0);
    std::vector<unsigned char> other = rockChunk();
    // The same carver works on a distant chunk in between, so a result that leaned on state left
    // over from the last call would make first and again differ.
    caves.apply(nullptr, host.level.get(), 9, 12, other.data(), 0);
    std::vector<unsigned char> again = rockChunk();
    caves.apply(nullptr, host.level.get(), 5, 3, again.data(), 0);
    EXPECT_EQ(first, again);
}

TEST_F(CaveTest, WaterNearATunnelStepStopsThatStepFromCarving) {
    std::vector<unsigned char> wet = rockChunk();
    // Water in every column at every other height: any box meets some.
    for (int x = 0; x < 16; x++)
        for (int z = 0; z < 16; z++)
            for (int y = 1; y < 128; y += 2) wet[LevelChunk::cellIndex(x, y, z)] = (unsigned char)Tile::calmWater->id;
    // Rock is left at the even heights 2 to 126, which is 63 layers of 256 cells or 16128. A
    // single carved rock cell lowers the count.
    const int rockBefore = count(wet, Tile::rock->id);
    for (int cx = 0; cx < 16; cx++) {
        std::vector<unsigned char> w = wet;
        caves.apply(nullptr, host.level.get(), cx, 3, w.data(), 0);
        EXPECT_EQ(rockBefore, count(w, Tile::rock->id)) << "chunk " << cx;
    }
}

TEST_F(CaveTest, ARoomIsOneEllipsoidAroundItsCentre) {
    std::vector<unsigned char> blocks = rockChunk();
    caves.random.setSeed(77);
    caves.addTunnel(0, 0, blocks.data(), 8.0f, 60.0f, 8.0f, 3.0f, 0, 0, -1, -1, 0.5f);
    // The one step moves the centre one tile along x.
    int carved = 0;
    for (int x = 0; x < 16; x++) {
        for (int z = 0; z < 16; z++) {
            for (int y = 1; y < 128; y++) {
                if (blocks[LevelChunk::cellIndex(x, y, z)] != 0) continue;
                carved++;
                // Distances run from the middle of a cell. At z 8, cell x 12 gives 3.5 * 3.5 + 0.5
                // * 0.5 = 12.5 and may be carved, while x 13 gives 20.5, past the limit of 20.25.
                const float dx = (float)x + 0.5f - 9.0f, dz = (float)z + 0.5f - 8.0f;
                const float dy = (float)y + 0.5f - 60.0f;
                EXPECT_LT(dx * dx + dz * dz, 4.5f * 4.5f);
                EXPECT_LT(std::fabs(dy), 2.3f);
            }
        }
    }
    EXPECT_GT(carved, 20);
}

// The test source serves a level like any chunk source.
class PerformanceTestChunkSourceTest : public CaveTest {};

TEST_F(PerformanceTestChunkSourceTest, EveryRequestIsANewChunkOfTheSameLattice) {
    PerformanceTestChunkSource source(host.level.get());
    // The caller owns what getChunk returns. Both chunks stay alive together, so different
    // addresses prove that they are separate objects.
    std::unique_ptr<LevelChunk> a(source.getChunk(2, 3));
    std::unique_ptr<LevelChunk> b(source.getChunk(2, 3));
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(0, std::memcmp(a->blocks, b->blocks, LevelChunk::CELLS));
    struct Row {
        int x, y, z, id;
    };
    const Row rows[] = {{0, 0, 0, 0}, {1, 0, 0, 3}, {0, 1, 1, 3}, {0, 60, 0, 3}, {1, 60, 0, 0},
                        {2, 64, 2, 3}, {2, 65, 2, 0}, {0, 59, 1, 3}, {1, 59, 0, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(r.id, a->getTile(r.x, r.y, r.z)) << r.x << "," << r.y << "," << r.z;
    }
    // Below 60 no two dirt cells share a face.
    for (int x = 0; x < 15; x++)
        for (int y = 0; y < 59; y++)
            for (int z = 0; z < 15; z++) {
                // The loops stop one short of the edges, so x + 1 and z + 1 stay within 15 and y +
                // 1 within 59. Looking only in the positive directions still meets each
                // neighbouring pair once.
                if (a->getTile(x, y, z) == 0) continue;
                EXPECT_EQ(0, a->getTile(x + 1, y, z));
                EXPECT_EQ(0, a->getTile(x, y + 1, z));
                EXPECT_EQ(0, a->getTile(x, y, z + 1));
            }
    EXPECT_FALSE(source.shouldSave());
    EXPECT_EQ("PerformanceTestChunkSource", source.gatherStats());
}

} // namespace
