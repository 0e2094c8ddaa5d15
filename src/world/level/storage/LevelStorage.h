#pragma once

#include <string>
#include <vector>

class ChunkStorage;
class Dimension;
class Level;
class LevelChunk;
class LevelData;
class Player;

// One opened world: supplies and saves its level data, players and entities
// and creates its chunk storage.
class LevelStorage {
public:
    virtual ~LevelStorage() = default;

    // The stored level data, or null for a new world. The storage keeps
    // ownership; the level copies it.
    virtual LevelData* prepareLevel(Level* level) = 0;
    // The storage keeps ownership.
    virtual ChunkStorage* createChunkStorage(Dimension* dimension) = 0;
    virtual void saveLevelData(LevelData& data, std::vector<Player*>* players) = 0;
    virtual void saveLevelData(LevelData& data);
    // The level's periodic save during play: as saveLevelData, but a
    // storage that writes behind the game does so, and the caller's thread
    // does not wait for the disk.
    virtual void saveLevelDataBehind(LevelData& data, std::vector<Player*>* players);
    // True when the player's saved state was read into it.
    virtual bool load(Player* player);
    // True when the player's state was written.
    virtual bool save(Player* player);
    virtual void closeAll() = 0;
    virtual void saveGame(Level* level);
    // A null chunk loads all entities.
    virtual void loadEntities(Level* level, LevelChunk* chunk);

    // True for a storage whose saveGame writes the whole world at once,
    // level data and players with it.
    virtual bool savesWhole() const { return false; }
    // 0 while the world saves; else why its last save failed (an errno).
    virtual int getSaveError() const { return 0; }
    // What the player should be told about the world's files since the
    // last call (repairs made while it opened, a save working again).
    virtual std::vector<std::string> takeNotices() { return {}; }
    // What a joined player should be told, on entering the world, about
    // their own file (set aside because it could not be read); once.
    virtual std::vector<std::string> takePlayerNotice(const std::string&) { return {}; }
};
