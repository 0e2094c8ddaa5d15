#pragma once

#include <memory>
#include <string>

#include "world/level/storage/ChunkStorage.h"
#include "world/level/storage/MemoryLevelStorage.h"

class BinaryBlob;
class Cubeshire;
class LevelData;
class RandomLevelSource;

// A world with fixed settings and nothing stored: survival with mobs when
// its id contains "survival", else creative without.
class BundledLevelStorage : public MemoryLevelStorage, public ChunkStorage {
public:
    BundledLevelStorage(Cubeshire* game, const std::string& levelId);
    ~BundledLevelStorage() override;

    LevelData* prepareLevel(Level* level) override;
    ChunkStorage* createChunkStorage(Dimension* dimension) override;
    bool load(Player* player) override;

    LevelChunk* load(Level* level, int x, int z) override;

    void save2(Level* level, LevelChunk* chunk);
    BinaryBlob* getChunkData(int x, int z);
    // Frees the blob's bytes; leaves data null and size -1.
    void freeChunkData(int x, int z, BinaryBlob* blob);

    const std::string& getLevelId() const { return levelId; }

private:
    Cubeshire* game;
    std::string levelId;
    std::unique_ptr<LevelData> levelData;
    Level* level = nullptr;
    std::unique_ptr<RandomLevelSource> generator;
};
