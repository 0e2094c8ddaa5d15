/*
 * Checks which tile swaps put work on the level's light queue. Each row sets a starting tile deep
 * in the rock, works the queue off, makes one swap and compares the queue length before and after.
 */
#include <gtest/gtest.h>

#include "world/level/chunk/LevelChunk.h"
#include "world/support/WorldTest.h"

namespace {

using testworld::WorldTest;

class DarkSwapLightTest : public WorldTest {};

// Swapping one dark opaque tile for another (a vein in rock) changes no
// light, so it queues nothing; every other change queues both layers.
TEST_F(DarkSwapLightTest, OnlyChangesThatCanMoveLightQueueBoxes) {
    gen.groundHeight = 64;
    auto level = makeLevel();
    Tile* ore = tiles.add(std::make_unique<Tile>(16, Material::stone));
    Tile* lamp = tiles.add(std::make_unique<Tile>(89, Material::glass));
    lamp->setLightEmission(1.0f);
    level->getChunk(1, 1);
    while (level->updateLights()) {
    }
    struct Row {
        const char* name;
        int from, to;
        bool queues;
    };
    const Row rows[] = {
        {"rock to ore", testworld::STONE, ore->id, false},
        {"ore to rock", ore->id, testworld::STONE, false},
        {"rock to air", testworld::STONE, 0, true},
        {"rock to a lamp", testworld::STONE, lamp->id, true},
        {"rock to glass", testworld::STONE, testworld::GLASS, true},
    };
    for (const Row& row : rows) {
        level->setTileNoUpdate(20, 30, 20, row.from);
        while (level->updateLights()) {
        }
        // Read only after the queue has been worked off, so the starting tile's own light boxes
        // are not counted and a rise can come only from the swap below.
        const int before = level->getLightsToUpdate();
        level->setTileNoUpdate(20, 30, 20, row.to);
        EXPECT_EQ(row.queues, level->getLightsToUpdate() > before) << row.name;
        while (level->updateLights()) {
        }
    }
}

} // namespace
