/*
 * Takes the place of a save on disk: a level gets the chunk storage held here and whatever level
 * data the test put in storedData, while saving, closing and entity loading do nothing.
 */
#pragma once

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
#include "world/support/TestChunkStorage.h"

namespace testworld {

class TestLevelStorage : public LevelStorage {
public:
    // Null when the test stored nothing. This pointer and the one to chunks still belong to this
    // object, so they are valid no longer than it lives.
    LevelData* prepareLevel(Level*) override { return storedData.get(); }
    ChunkStorage* createChunkStorage(Dimension*) override { return &chunks; }
    void saveLevelData(LevelData&, std::vector<Player*>*) override {}
    void closeAll() override {}
    void saveGame(Level*) override {}
    void loadEntities(Level*, LevelChunk*) override {}

    TestChunkStorage chunks;
    std::unique_ptr<LevelData> storedData;
};

} // namespace testworld
