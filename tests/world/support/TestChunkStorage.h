/*
 * Stands in for a chunk store in memory: tests fill the public maps, load builds a new chunk from
 * them, and saveAll notes which chunks it was given. Saving does not feed loading, so a saved
 * chunk can be loaded only if the test also lists it as stored.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/level/LevelListener.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/dimension/Dimension.h"
#include "world/level/storage/ChunkStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/LevelStorage.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace testworld {

// Chunks "in the world file" and what was saved.
class TestChunkStorage : public ChunkStorage {
public:
    LevelChunk* load(Level* level, int x, int z) override {
        if (stored.count({x, z}) == 0) return nullptr;
        // The trailing parentheses zero the array, so cells that are not listed stay 0.
        auto* blocks = new uint8_t[LevelChunk::CELLS]();
        auto cells = storedCells.find({x, z});
        if (cells != storedCells.end()) {
            for (const auto& [index, id] : cells->second) blocks[index] = id;
        }
        const auto moved = placedAt.find({x, z});
        // With placedAt[{2,3}] = {5,5}, load(2, 3) returns a chunk that says it is at 5,5.
        const std::pair<int, int> at = moved != placedAt.end() ? moved->second : std::pair{x, z};
        auto* c = new LevelChunk(level, blocks, at.first, at.second);
        c->terrainPopulated = true;
        c->fromStorage = true;
        // Has to come after the blocks are filled in, as the heights depend on them.
        c->recalcHeightmap();
        return c;
    }
    void saveAll(Level*, std::vector<LevelChunk*>& chunks) override {
        // Only the latest call is kept; an empty chunk list leaves the record empty.
        saved.clear();
        for (LevelChunk* c : chunks) saved.emplace_back(c->x, c->z);
    }
    void tick() override { ticks++; }

    // Tiles of stored chunks, by cell index; every other cell is air.
    std::map<std::pair<int, int>, std::vector<std::pair<int, uint8_t>>> storedCells;

    std::set<std::pair<int, int>> stored;
    // Stored chunks whose record names another place than the one asked for.
    std::map<std::pair<int, int>, std::pair<int, int>> placedAt;
    std::vector<std::pair<int, int>> saved;
    int ticks = 0;
};

} // namespace testworld
