#pragma once

#include <memory>

#include "world/level/storage/LevelStorage.h"

class ChunkStorage;

// A world that keeps nothing: every level opened through it is new.
class MemoryLevelStorage : public LevelStorage {
public:
    // Takes ownership of chunks (may be null).
    explicit MemoryLevelStorage(ChunkStorage* chunks);
    ~MemoryLevelStorage() override;

    LevelData* prepareLevel(Level* level) override;
    // A new memory chunk storage, replacing the one held.
    ChunkStorage* createChunkStorage(Dimension* dimension) override;
    void saveLevelData(LevelData& data, std::vector<Player*>* players) override;
    using LevelStorage::saveLevelData;
    void closeAll() override;

protected:
    std::unique_ptr<ChunkStorage> chunkStorage;
};
