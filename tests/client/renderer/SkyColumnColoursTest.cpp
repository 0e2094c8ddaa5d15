#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "client/renderer/SkyColumnColours.h"
#include "world/level/Level.h"
#include "world/level/biome/Biome.h"
#include "world/support/GeneratedWorld.h"

namespace {

struct Place {
    int x, z;
};

void expectSame(const Color4& kept, const Color4& level) {
    EXPECT_EQ(kept.r, level.r);
    EXPECT_EQ(kept.g, level.g);
    EXPECT_EQ(kept.b, level.b);
    EXPECT_EQ(kept.a, level.a);
}

// The colour kept for a column is the level's own, bit for bit, whichever
// column, biome, level, time of day or partial tick asked before.
TEST(SkyColumnColoursTest, EveryAnswerIsTheLevelsOwnWhateverWasAskedBefore) {
    testworld::GeneratorTables tables;
    testworld::GeneratedLevel first(20261227), second(4242);
    // A walk over the world's columns meeting several biomes, and the same
    // columns again; columns 256 apart share a slot of the table.
    std::vector<Place> places;
    for (int i = 0; i < 24; i++) places.push_back({i * 37 % 256, i * 91 % 256});
    places.push_back({3, 5});
    places.push_back({3 + 256, 5});
    places.push_back({3, 5});
    std::set<Biome*> biomes;
    for (const Place& p : places) biomes.insert(first.level->getBiome(p.x, p.z));
    ASSERT_GE(biomes.size(), 2u) << "the walk meets more than one biome";

    struct Row {
        std::string name;
        Level* level;
        int time;
        float partialTick;
    };
    const Row rows[] = {
        {"noon", first.level.get(), 6000, 0.0f},
        {"the same noon again", first.level.get(), 6000, 0.0f},
        {"a partial tick later", first.level.get(), 6000, 0.5f},
        {"evening", first.level.get(), 12500, 0.25f},
        {"another world at evening", second.level.get(), 12500, 0.25f},
        {"back to the first world", first.level.get(), 12500, 0.25f},
        {"midnight", first.level.get(), 18000, 0.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.level->setTime(r.time);
        for (const Place& p : places) {
            SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.z));
            expectSame(SkyColumnColours::over(r.level, p.x, p.z, r.partialTick),
                       r.level->getSkyColor(p.x, p.z, r.partialTick));
        }
    }
}

} // namespace
