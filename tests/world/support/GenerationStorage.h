/*
 * Backs a level that has nothing saved: loading a chunk answers null, and saving, ticking and
 * closing do nothing.
 */
#pragma once

#include <memory>
#include <vector>

#include "world/level/storage/ChunkStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelStorage.h"

namespace testworld {

// A world folder with nothing in it: every chunk is new, nothing is kept.
class EmptyChunkStorage : public ChunkStorage {
public:
    LevelChunk* load(Level*, int, int) override { return nullptr; }
    void saveAll(Level*, std::vector<LevelChunk*>&) override {}
    void tick() override {}
};

class GenerationStorage : public LevelStorage {
public:
    LevelData* prepareLevel(Level*) override { return nullptr; }
    // Points at a member, so the caller must not delete it, and this storage has to outlive the
    // level that uses it.
    ChunkStorage* createChunkStorage(Dimension*) override { return &chunks; }
    void saveLevelData(LevelData&, std::vector<Player*>*) override {}
    void closeAll() override {}
    void saveGame(Level*) override {}
    void loadEntities(Level*, LevelChunk*) override {}

    EmptyChunkStorage chunks;
};

} // namespace testworld
