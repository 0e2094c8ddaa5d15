/*
 * Generates decorated worlds from a few fixed seeds and checks facts about their terrain by
 * scanning cells. The suite setup builds the generator tables and then the worlds, and most tests
 * walk these shared worlds through eachCell, tallying what they find before asserting. The beach
 * test instead makes raw chunks of its own, because it needs the terrain before decoration. Tests
 * that look for something rare also assert that it was found at all, so an empty world can't pass.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/level/biome/Biome.h"
#include "world/level/biome/BiomeSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/levelgen/RandomLevelSource.h"
#include "world/material/Material.h"
#include "world/support/GeneratedWorld.h"
#include "world/tile/Tile.h"

namespace {

using testworld::GeneratedLevel;
using testworld::GeneratorTables;

// Seeds with deserts (1, 2024), taiga and tundra (7, 2024) and mostly forest (12345).
const long long SEEDS[] = {1, 7, 2024, 12345};

// Whole decorated worlds of the seeds above, made once for every fact.
class TerrainFactsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tables are made before the first world and deleted after the last one is gone, so
        // they outlive all the worlds.
        tables = new GeneratorTables();
        for (long long seed : SEEDS) {
            auto world = std::make_unique<GeneratedLevel>(seed);
            // Set before forceAll so that generation runs without light updates; no fact here
            // reads light.
            world->level->setUpdateLights(false);
            world->forceAll();
            worlds.push_back(std::move(world));
        }
    }
    static void TearDownTestSuite() {
        worlds.clear();
        delete tables;
        tables = nullptr;
    }

    // The biome that decorated the chunk whose +8 area holds column (x, z).
    static Biome* decoratingBiome(Level& level, int x, int z) {
        // Decoration is shifted by 8, so chunk 0 covers columns 8 to 23. For x = 23, (23 - 8) >> 4
        // is 0; for x = 7, -1 >> 4 is -1, since the shift rounds down, and the column belongs to
        // the chunk before.
        const int cx = (x - 8) >> 4;
        const int cz = (z - 8) >> 4;
        // The biome is sampled at the middle of the shifted area: for chunk 0 that is 16, halfway
        // through 8 to 23.
        return level.getBiomeSource()->getBiome(cx * 16 + 16, cz * 16 + 16);
    }

    // Calls f(x, y, z, id) for the 256 x 256 columns of 128 cells, about 8.4 million calls per
    // world. Callbacks therefore mostly count and leave the assertion until after the scan.
    template <typename F>
    static void eachCell(Level& level, F f) {
        for (int x = 0; x < 256; x++) {
            for (int z = 0; z < 256; z++) {
                for (int y = 0; y < 128; y++) f(x, y, z, level.getTile(x, y, z));
            }
        }
    }

    static GeneratorTables* tables;
    static std::vector<std::unique_ptr<GeneratedLevel>> worlds;
};

// Empty until SetUpTestSuite runs; they are static because gtest makes a new fixture object for
// each test.
GeneratorTables* TerrainFactsTest::tables = nullptr;
std::vector<std::unique_ptr<GeneratedLevel>> TerrainFactsTest::worlds;

TEST_F(TerrainFactsTest, BedrockFloorsEveryColumnAndNeverReachesYFive) {
    for (auto& w : worlds) {
        int floorGaps = 0, tooHigh = 0, bedrockAtFour = 0;
        const int bedrock = Tile::unbreakable->id;
        eachCell(*w->level, [&](int, int y, int, int id) {
            if (y == 0 && id != bedrock) floorGaps++;
            if (y >= 5 && id == bedrock) tooHigh++;
            // Adds at most one per column, so the count can be compared with the number of
            // columns: the upper limit is 32768 of 65536.
            if (y == 4 && id == bedrock) bedrockAtFour++;
        });
        EXPECT_EQ(0, floorGaps);
        EXPECT_EQ(0, tooHigh);
        EXPECT_GT(bedrockAtFour, 0) << "y 4 gets bedrock now and then";
        EXPECT_LT(bedrockAtFour, 256 * 256 / 2) << "but seldom";
    }
}

TEST_F(TerrainFactsTest, CalmWaterStaysAtOrBelowSeaLevelAndIceLiesOnlyAtItsTop) {
    for (auto& w : worlds) {
        int highWater = 0, misplacedIce = 0, water = 0;
        eachCell(*w->level, [&](int, int y, int, int id) {
            if (id == Tile::calmWater->id) {
                water++;
                // The topmost water cell is y 63, so 64 is the first height that counts as too
                // high.
                if (y > 63) highWater++;
            }
            if (id == Tile::ice->id && y != 63) misplacedIce++;
        });
        // Without this check a world with no water would pass the height check.
        EXPECT_GT(water, 0);
        EXPECT_EQ(0, highWater);
        EXPECT_EQ(0, misplacedIce);
    }
}

TEST_F(TerrainFactsTest, BeachSandStartsOnlyWhereRockBeganAtSixtyToSixtyFive) {
    // Raw chunks: the highest sand of a column outside the sand biomes is a
    // beach, laid where the first rock lay at y 60..65.
    for (long long seed : SEEDS) {
        GeneratedLevel host(seed);
        // A second generator over the host level. Its chunks are taken straight from getChunk and
        // forceAll is never called, so they hold undecorated terrain.
        RandomLevelSource gen(host.level.get(), (int)seed, 1, false);
        int beaches = 0;
        // Samples 52 of the 256 chunks. The step of 5 shares no factor with 16, so the picks
        // spread over both axes: i = 35 gives chunk (2, 3).
        for (int i = 0; i < 256; i += 5) {
            LevelChunk* c = gen.getChunk(i >> 4, i & 15);
            Biome** biomes = host.level->getBiomeSource()->getBiomeBlock((i >> 4) * 16, (i & 15) * 16, 16, 16);
            for (int x = 0; x < 16; x++) {
                for (int z = 0; z < 16; z++) {
                    // The biome block is laid out with x as the major index, so column (2, 3) is
                    // entry 35.
                    Biome* b = biomes[x * 16 + z];
                    if (b == Biome::desert || b == Biome::iceDesert) continue;
                    // Searches from the top down and stops at the first sand; a column without
                    // sand adds nothing.
                    for (int y = 127; y >= 0; y--) {
                        if (c->blocks[LevelChunk::cellIndex(x, y, z)] != Tile::sand->id) continue;
                        EXPECT_GE(y, 60) << "seed " << seed;
                        EXPECT_LE(y, 65) << "seed " << seed;
                        beaches++;
                        break;
                    }
                }
            }
        }
        // The test frees the chunks itself, block data first, then empties the map so that gen is
        // left with no dangling pointers.
        for (auto& [key, chunk] : gen.generatedChunks) {
            chunk->deleteBlockData();
            delete chunk;
        }
        gen.generatedChunks.clear();
        EXPECT_GT(beaches, 0) << "seed " << seed;
    }
}

TEST_F(TerrainFactsTest, OreVeinsStayWithinTheirHeightBands) {
    struct Row {
        const char* name;
        // The address of the static pointer, followed only when the row is checked.
        Tile** tile;
        int highest; // band top + the 2..4 lift + the vein's reach
    };
    const Row rows[] = {
        {"gold", &Tile::goldOre, 31 + 4 + 1},
        {"iron", &Tile::ironOre, 63 + 4 + 1},
        {"redstone", &Tile::redStoneOre, 15 + 4 + 1},
        {"emerald", &Tile::emeraldOre, 15 + 4 + 1},
        {"lapis", &Tile::lapisOre, 30 + 4 + 1},
    };
    for (auto& w : worlds) {
        // Indexing inserts a zero for a new id, so an id found only at y 0 still gets an entry and
        // count() tells present from absent.
        std::map<int, int> highest;
        eachCell(*w->level, [&](int, int y, int, int id) {
            if (y > highest[id]) highest[id] = y;
        });
        for (const Row& row : rows) {
            const int id = (*row.tile)->id;
            // Must come before highest[id] below, which would insert the missing id. A missing ore
            // would also read as height 0 and pass the upper limit.
            EXPECT_GT(highest.count(id), 0u) << row.name;
            EXPECT_LE(highest[id], row.highest) << row.name;
        }
    }
}

TEST_F(TerrainFactsTest, CactiGrowOnlyFromDesertDecorationAndOnSand) {
    int cacti = 0;
    for (auto& w : worlds) {
        Level& level = *w->level;
        eachCell(level, [&](int x, int y, int z, int id) {
            if (id != Tile::cactus->id) return;
            cacti++;
            const int below = level.getTile(x, y - 1, z);
            EXPECT_TRUE(below == Tile::sand->id || below == Tile::cactus->id);
            // A scatter reaches up to 7 columns from the decorated area.
            bool desert = false;
            // Looks at 15 x 15 columns because a cactus may stand outside the area that placed it.
            // At x = 25 the column belongs to chunk 1, yet x - 7 = 18 belongs to chunk 0, whose
            // biome may be the desert.
            for (int dx = -7; dx <= 7; dx++) {
                for (int dz = -7; dz <= 7; dz++) {
                    desert |= decoratingBiome(level, x + dx, z + dz) == Biome::desert;
                }
            }
            EXPECT_TRUE(desert) << x << "," << y << "," << z;
        });
    }
    EXPECT_GT(cacti, 0);
}

TEST_F(TerrainFactsTest, TreesFollowTheirChunksBiome) {
    // A trunk stands on the column the tree was placed at, inside the
    // decorated area: its wood says which biome chose it.
    struct Count {
        int oak = 0, spruce = 0, birch = 0;
    };
    std::map<std::string, Count> seen;
    for (auto& w : worlds) {
        Level& level = *w->level;
        eachCell(level, [&](int x, int y, int z, int id) {
            // Counts a trunk once, at its lowest cell: a cell with more trunk below it is skipped.
            if (id != Tile::treeTrunk->id || level.getTile(x, y - 1, z) == Tile::treeTrunk->id) return;
            Biome* b = decoratingBiome(level, x, z);
            // The low two bits hold the wood kind; the higher bits are masked off so they can't
            // disturb the comparison.
            const int wood = level.getData(x, y, z) & 3;
            Count& c = seen[b->name];
            if (wood == 0) c.oak++;
            if (wood == 1) c.spruce++;
            if (wood == 2) c.birch++;
        });
    }
    // A biome has an entry only if a trunk was found in it, so the name checks fail exactly when a
    // treeless biome grew a tree.
    for (const auto& [name, c] : seen) {
        SCOPED_TRACE(name);
        EXPECT_NE("Desert", name);
        EXPECT_NE("Tundra", name);
        EXPECT_NE("Plains", name);
        if (name == "Taiga") {
            EXPECT_EQ(0, c.oak + c.birch);
        } else {
            EXPECT_EQ(0, c.spruce);
        }
        if (name != "Forest") {
            EXPECT_EQ(0, c.birch);
        }
    }
    // Indexing a biome that never appeared yields zero counts, which makes these checks fail
    // rather than crash.
    EXPECT_GT(seen["Forest"].birch, 0);
    EXPECT_GT(seen["Forest"].oak, seen["Forest"].birch);
    EXPECT_GT(seen["Taiga"].spruce, 0);
}

TEST_F(TerrainFactsTest, SnowLiesOnlyOnSolidGroundThatIsNeitherIceNorLeaves) {
    int snow = 0;
    for (auto& w : worlds) {
        Level& level = *w->level;
        eachCell(level, [&](int x, int y, int z, int id) {
            if (id != Tile::topSnow->id) return;
            snow++;
            // Materials are shared instances, so comparing pointers is enough to tell them apart.
            const Material* ground = level.getMaterial(x, y - 1, z);
            EXPECT_TRUE(ground->blocksMotion());
            EXPECT_NE(Material::ice, ground);
            EXPECT_NE(Material::leaves, ground);
        });
    }
    EXPECT_GT(snow, 0);
}

} // namespace
