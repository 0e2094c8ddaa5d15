#pragma once

#include <memory>
#include <vector>

class ChunkStorage;
class Dimension;
class Level;
class LevelChunk;
class LevelData;
class Player;

// The storage of one world folder, as the level uses it.
class LevelStorage {
public:
    virtual ~LevelStorage() = default;

    // The stored level data, or null for a new world.
    virtual std::unique_ptr<LevelData> prepareLevel(Level* level) = 0;
    // Never null; the storage keeps ownership.
    virtual ChunkStorage* createChunkStorage(Dimension* dimension) = 0;
    virtual void saveLevelData(LevelData& data, std::vector<Player*>* players) = 0;
    virtual void saveGame(Level* level) = 0;
    virtual void save(Player* player) = 0;
    // A null chunk loads all entities.
    virtual void loadEntities(Level* level, LevelChunk* chunk) = 0;
};
