/*
 * Checks how a biome is chosen from temperature and downfall, what each biome holds, and the
 * climates a BiomeSource computes for a seed. The fixture builds the static biomes before a test
 * body runs and tears them down after it. A BiomeSource writes its results into its own arrays,
 * which the next request overwrites, so tests read or copy values before asking again. The last
 * two tests compare climates bit for bit, first through the static functions and then through a
 * source.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "world/entity/MobCategory.h"
#include "world/level/biome/Biome.h"
#include "world/level/biome/BiomeSource.h"

using namespace testworld;

namespace {

// The table rows copy pointers such as Biome::tundra while they are built, so the biomes must
// exist before the test body starts; the constructor sees to that. Levels local to a test body are
// destroyed before the destructor removes the biomes.
class BiomeTest : public WorldTest {
protected:
    BiomeTest() { Biome::initBiomes(); }
    ~BiomeTest() override { Biome::teardownBiomes(); }
};

// An empty list gives 0, which is what the desert rows expect for creatures.
int sumWeights(const Biome::MobList& list) {
    int sum = 0;
    for (const auto& d : list) sum += d.randomWeight;
    return sum;
}

} // namespace

TEST_F(BiomeTest, GridCornersAndSelection) {
    struct Row {
        // The dd in the row names is temperature times downfall: 0.3 x 0.5 = 0.15 gives tundra.
        // Hot rows are split by that product too: 0.96 x 0.2 = 0.192 is desert, 0.99 x 0.4 = 0.396
        // plains and 0.99 x 0.8 = 0.792 seasonal forest.
        float temperature, downfall;
        Biome* expected;
        const char* name;
    } rows[] = {
        {0, 0, Biome::tundra, "cold and dry"},
        {1, 1, Biome::rainForest, "hot and wet"},
        {1, 0, Biome::desert, "hot and dry"},
        {0, 1, Biome::tundra, "cold and wet"},
        {0.6f, 1.0f, Biome::swampland, "warm and wet"},
        {0.8f, 1.0f, Biome::forest, "warmer and wet"},
        {0.3f, 0.5f, Biome::tundra, "cool, dd 0.15"},
        {0.6f, 0.5f, Biome::shrubland, "mild"},
        {0.3f, 1.0f, Biome::taiga, "cool and wet"},
        {0.96f, 0.2f, Biome::desert, "hot, dd below 0.2"},
        {0.7f, 0.2f, Biome::savanna, "warm, dd below 0.2"},
        {0.99f, 0.4f, Biome::plains, "hot, dd below 0.45"},
        {0.99f, 0.8f, Biome::seasonalForest, "hot, dd below 0.9"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Biome::getBiome(r.temperature, r.downfall), r.expected) << r.name;
    }
    // Climates a little outside 0..1 stay on the grid.
    EXPECT_EQ(Biome::getBiome(1.2f, -0.1f), Biome::desert);
    // Ice desert is never chosen.
    for (Biome* b : Biome::map) EXPECT_NE(b, Biome::iceDesert);
}

TEST_F(BiomeTest, TheTable) {
    struct Row {
        Biome* biome;
        const char* name;
        int color, leaf;
        float temperature, downfall;
        // Sums of spawn weights, not numbers of mobs. The two deserts have no creatures but keep
        // the full monster weight.
        int creatures, monsters;
    } rows[] = {
        {Biome::rainForest, "Rainforest", 0x537B09, 0x537B09, 1.2f, 0.9f, 40, 30},
        {Biome::swampland, "Swampland", 0x07F9B2, 0x8BAF48, 0.8f, 0.9f, 40, 30},
        {Biome::seasonalForest, "Seasonal Forest", 0x056621, 0x4EE031, 0.5f, 0.5f, 40, 30},
        {Biome::forest, "Forest", 0x056621, 0x4EBA31, 0.7f, 0.8f, 40, 30},
        {Biome::savanna, "Savanna", 0xD9E023, 0x4EE031, 0.8f, 0.4f, 40, 30},
        {Biome::shrubland, "Shrubland", 0xA1AD20, 0x4EE031, 0.5f, 0.5f, 40, 30},
        {Biome::taiga, "Taiga", 0x0B6659, 0x04EBA3, 0.05f, 0.8f, 40, 30},
        {Biome::desert, "Desert", 0xFA9418, 0x4EE031, 2.0f, 0.0f, 0, 30},
        {Biome::plains, "Plains", 0x8DB360, 0x4EE031, 0.8f, 0.4f, 40, 30},
        {Biome::iceDesert, "Ice Desert", 0xFFFFFF, 0xC4D339, 0.0f, 0.5f, 0, 30},
        {Biome::tundra, "Tundra", 0x163933, 0xC4D339, 0.05f, 0.8f, 40, 30},
    };
    for (const Row& r : rows) {
        // Stops at a missing biome, because the lines below dereference it.
        ASSERT_NE(r.biome, nullptr) << r.name;
        EXPECT_EQ(r.biome->name, r.name);
        EXPECT_EQ(r.biome->color, r.color) << r.name;
        EXPECT_EQ(r.biome->leafColor, r.leaf) << r.name;
        EXPECT_FLOAT_EQ(r.biome->getTemperature(), r.temperature) << r.name;
        EXPECT_FLOAT_EQ(r.biome->downfall, r.downfall) << r.name;
        EXPECT_EQ(sumWeights(r.biome->getMobs(MobCategory::creature)), r.creatures) << r.name;
        EXPECT_EQ(sumWeights(r.biome->getMobs(MobCategory::monster)), r.monsters) << r.name;
        EXPECT_TRUE(r.biome->getMobs(MobCategory::waterCreature).empty()) << r.name;
        EXPECT_FLOAT_EQ(r.biome->getCreatureProbability(), 0.08f) << r.name;
    }
    // These totals have to agree with the 40 and 30 in the rows above. A change to a default list
    // must change the constant with it.
    EXPECT_EQ(Biome::defaultTotalFriendlyWeight, 40);
    EXPECT_EQ(Biome::defaultTotalEnemyWeight, 30);
    EXPECT_EQ(Biome::desert->topMaterial, 12);
    EXPECT_EQ(Biome::iceDesert->material, 12);
    EXPECT_EQ(Biome::plains->topMaterial, 2);
    EXPECT_EQ(Biome::plains->material, 3);

    const Biome::MobList& sheep = Biome::plains->getMobs(MobCategory::creature);
    // Asserted because the next lines index into the list. It holds all four creature entries of
    // the plains; only the first is looked at closely.
    ASSERT_EQ(sheep.size(), 4u);
    EXPECT_EQ(sheep[0].mobClassId, 13);
    EXPECT_EQ(sheep[0].minCount, 2);
    EXPECT_EQ(sheep[0].maxCount, 3);
    // A category made on the spot, so no biome can have a list for it. The lookup must answer with
    // an empty list instead of failing.
    MobCategory other(9, 0, 1, false);
    EXPECT_TRUE(Biome::plains->getMobs(other).empty()) << "only the three categories";
}

TEST_F(BiomeTest, SkyColourClampsTheTemperature) {
    // The colours at the two ends of the range. Beyond them nothing changes: -30 must look like
    // -3, and 9 like 3.
    Color4 cold, hot;
    cold.fromHSB(0.67222f, 0.4f, 1.0f);
    hot.fromHSB(0.57222f, 0.6f, 1.0f);
    const struct {
        float temperature;
        Color4 expected;
    } rows[] = {{-3.0f, cold}, {-30.0f, cold}, {3.0f, hot}, {9.0f, hot}};
    for (const auto& r : rows) {
        const Color4 c = Biome::plains->getSkyColor(r.temperature);
        // The colour passes through float steps from HSB to RGB, so a small tolerance is allowed.
        EXPECT_NEAR(c.r, r.expected.r, 1e-5) << r.temperature;
        EXPECT_NEAR(c.g, r.expected.g, 1e-5) << r.temperature;
        EXPECT_NEAR(c.b, r.expected.b, 1e-5) << r.temperature;
    }
}

TEST_F(BiomeTest, SourceGivesSeededClimates) {
    auto a = makeLevel(false, 777);
    auto b = makeLevel(false, 777);
    auto c = makeLevel(false, 778);
    BiomeSource& sa = *a->getBiomeSource();
    BiomeSource& sb = *b->getBiomeSource();
    BiomeSource& sc = *c->getBiomeSource();
    // Fills temperatures, downfalls and biomes for 16 x 16 = 256 columns. The other two sources
    // get the same request so that their arrays can be compared index by index.
    Biome** block = sa.getBiomeBlock(32, 48, 16, 16);
    sb.getBiomeBlock(32, 48, 16, 16);
    sc.getBiomeBlock(32, 48, 16, 16);
    int differ = 0;
    for (int i = 0; i < 256; i++) {
        ASSERT_GE(sa.temperatures[i], 0.0f);
        ASSERT_LE(sa.temperatures[i], 1.0f);
        ASSERT_GE(sa.downfalls[i], 0.0f);
        ASSERT_LE(sa.downfalls[i], 1.0f);
        // The biome in the block must be the one the static lookup gives for the climate in the
        // arrays, which ties both results together.
        ASSERT_EQ(block[i], Biome::getBiome(sa.temperatures[i], sa.downfalls[i]));
        ASSERT_EQ(sa.temperatures[i], sb.temperatures[i]) << "same seed, same climate";
        // Adds 1 for a column whose temperature differs and 0 otherwise.
        differ += sa.temperatures[i] != sc.temperatures[i];
    }
    // Not all 256 need to differ, as two seeds may agree in a column by chance.
    EXPECT_GT(differ, 200) << "another seed, another climate";

    // One sample overwrites the arrays; block index i*16 + j is (x + i, z + j).
    const float t17 = sa.temperatures[1 * 16 + 7];
    // Column (33, 55) is (32 + 1, 48 + 7), index 1 * 16 + 7 = 23 of the block. Its temperature had
    // to be copied first, because this request writes its single result to index 0.
    Biome* single = sa.getBiome(33, 55);
    EXPECT_FLOAT_EQ(sa.temperatures[0], t17);
    // Also requires that the block handed out earlier is the source's own array. If it were
    // another one, the comparison would be with null and fail.
    EXPECT_EQ(single, block == sa.biomes ? sa.biomes[0] : nullptr);
    EXPECT_EQ(a->getBiome(33, 55), single);
    // Chunk (2, 3) starts at column (2 * 16, 3 * 16) = (32, 48).
    EXPECT_EQ(sa.getBiome(ChunkPos(2, 3)), sa.getBiome(32, 48));

    // A request beyond the arrays is cut to them.
    sa.getBiomeBlock(0, 0, 40, 40);
    // 17 x 99 = 1683 columns are far more than the 256 of a chunk. No value is compared here.
    sa.getTemperatureBlock(0, 0, 17, 99);
}

// Each step with a climate constant is worked out in double and rounded to
// float at once; a float constant or a float product gives other last bits
// (and, in many columns, another biome edge). Expected values were worked
// out step by step apart from the game's code.
TEST_F(BiomeTest, ClimateOfAColumnRoundsEachConstantStepFromDouble) {
    struct Row {
        const char* name;
        // The inputs: t and n go to temperatureOf, d and n to downfallOf.
        float t, d, n;
        float temperature, downfall;
    };
    // Hexadecimal floats state the exact bits, so no decimal rounding creeps into the expected
    // values. The calm row comes to about 0.909 and 0.5.
    const Row rows[] = {
        {"noise of column 17", -0x1.2af6ecp-1f, -0x1.a681d8p-3f, -0x1.3aa896p-1f, 0x1.afeca0p-1f,
         0x1.defda6p-2f},
        {"noise of column 19", -0x1.409de0p-1f, -0x1.01de4cp-1f, 0x1.7f21e6p-2f, 0x1.b1c652p-1f,
         0x1.b3a318p-2f},
        {"noise of column 28", -0x1.a9f6c2p-1f, -0x1.7cba24p+0f, -0x1.508da0p-8f, 0x1.a341ecp-1f,
         0x1.1c024ep-2f},
        {"calm noise", 0.0f, 0.0f, 0.0f, 0x1.d14db4p-1f, 0.5f},
        {"scorching: no negative temperature", 9.0f, 0.0f, 0.0f, 0.0f, 0.5f},
        {"soaked: downfall clamped to 1", 0.0f, 4.0f, 0.0f, 0x1.d14db4p-1f, 1.0f},
        {"parched: downfall clamped to 0", 0.0f, -4.0f, 0.0f, 0x1.d14db4p-1f, 0.0f},
    };
    for (const Row& r : rows) {
        // EXPECT_FLOAT_EQ would accept values up to four units in the last place apart and so hide
        // the difference this test is about.
        EXPECT_EQ(r.temperature, BiomeSource::temperatureOf(r.t, r.n)) << r.name;
        EXPECT_EQ(r.downfall, BiomeSource::downfallOf(r.d, r.n)) << r.name;
    }
}

// The same rule seen through the source's own requests, at columns of seed
// 777 where single-precision constants would give other values.
TEST_F(BiomeTest, SourceKeepsPinnedClimatesWhereRoundingMatters) {
    struct Row {
        const char* name;
        // Index i * 16 + j within the block at (32, 48): 28 = 1 * 16 + 12 is x 33, z 60. Rows 17,
        // 19 and 28 expect the same bits as the noise rows of the test before.
        int index;
        float temperature, downfall;
    };
    const Row rows[] = {
        {"x 33 z 49", 17, 0x1.afeca0p-1f, 0x1.defda6p-2f},
        {"x 33 z 51", 19, 0x1.b1c652p-1f, 0x1.b3a318p-2f},
        {"x 33 z 60", 28, 0x1.a341ecp-1f, 0x1.1c024ep-2f},
        {"x 33 z 62", 30, 0x1.9b2386p-1f, 0x1.0c6f02p-2f},
    };
    auto level = makeLevel(false, 777);
    BiomeSource& source = *level->getBiomeSource();
    source.getBiomeBlock(32, 48, 16, 16);
    for (const Row& r : rows) {
        EXPECT_EQ(r.temperature, source.temperatures[r.index]) << r.name;
        EXPECT_EQ(r.downfall, source.downfalls[r.index]) << r.name;
    }
    // The request for temperatures alone must arrive at the same bits as the full one.
    source.getTemperatureBlock(32, 48, 16, 16);
    for (const Row& r : rows) EXPECT_EQ(r.temperature, source.temperatures[r.index]) << r.name;
}
