#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/entity/player/PlayerData.h"

class BitStream;
class CompoundTag;
class LevelSettings;
class Player;

// A world's header: seed, spawn point, time, name, game type, storage
// version, the day-cycle stop time, the mob flag and the generator version,
// with the saved state of the local player until that player is loaded. A
// value type; the level holds one by value.
class LevelData {
public:
    LevelData();
    LevelData(const LevelSettings& settings, const std::string& levelName, int generatorVersion);
    explicit LevelData(CompoundTag* tag);
    // Copies carry a deep copy of the player tag; sizeOnDisk is not carried
    // (a copy starts at 0, an assignment keeps the target's value).
    LevelData(const LevelData& other);
    LevelData& operator=(const LevelData& other);
    ~LevelData();

    int getSeed() const { return seed; }
    void setSeed(int s) { seed = s; }
    int getXSpawn() const { return xSpawn; }
    int getYSpawn() const { return ySpawn; }
    int getZSpawn() const { return zSpawn; }
    void setXSpawn(int v) { xSpawn = v; }
    void setYSpawn(int v) { ySpawn = v; }
    void setZSpawn(int v) { zSpawn = v; }
    void setSpawn(int x, int y, int z) {
        xSpawn = x;
        ySpawn = y;
        zSpawn = z;
    }
    int getTime() const { return time; }
    void setTime(int t) { time = t; }
    int getLastPlayed() const { return lastPlayed; }
    int getSizeOnDisk() const { return sizeOnDisk; }
    void setSizeOnDisk(int size) { sizeOnDisk = size; }
    std::string getLevelName() const { return levelName; }
    void setLevelName(const std::string& name) { levelName = name; }
    int getDimension() const { return dimension; }
    void setDimension(int d) { dimension = d; }
    int getGameType() const { return gameType; }
    void setGameType(int type) { gameType = type; }
    int getStorageVersion() const { return storageVersion; }
    void setStorageVersion(int version) { storageVersion = version; }
    bool getSpawnMobs() const { return spawnMobs; }
    void setSpawnMobs(bool on) { spawnMobs = on; }
    // -1 lets the day run with the time; otherwise the time of day stands still here.
    void setStopTime(int t) { dayCycleStopTime = t; }
    int getGeneratorVersion() const { return generatorVersion; }
    void setGeneratorVersion(int version) { generatorVersion = version; }
    CompoundTag* getLoadedPlayerTag() const { return loadedPlayerTag.get(); }

    // Takes ownership of tag (null clears).
    void setLoadedPlayerTag(CompoundTag* tag);
    // Holds a deep copy of tag (null clears).
    void setPlayerTag(CompoundTag* tag);
    // Applies the legacy player record, when one was read.
    void setLoadedPlayerTo(Player* player);

    // A new root compound owned by the caller. With a player, that player's
    // current state is the "Player" compound; without, the held tag is written
    // back unchanged, so a world saved before its player was loaded keeps it.
    CompoundTag* createTag(const std::vector<Player*>& players);
    CompoundTag* createTag();
    // Writes the header's tags into root, which takes ownership of playerTag.
    void setTagData(CompoundTag* root, CompoundTag* playerTag);
    // Reads the header's tags; missing or mistyped tags read as 0 or "".
    void getTagData(const CompoundTag* root);

    // The oldest form: a big-endian record of the numbers and the name.
    void v1_write(BitStream& stream);
    void v1_read(BitStream& stream, int version);

    PlayerData playerData;
    int playerDataVersion = -1;
    std::string levelName;
    int seed = 0;
    int xSpawn = 128, ySpawn = 64, zSpawn = 128;
    int time = 0;
    int lastPlayed = 0;
    int sizeOnDisk = 0;
    std::unique_ptr<CompoundTag> loadedPlayerTag;
    int dimension = 0;
    int gameType = 1;
    int storageVersion = 0;
    bool spawnMobs = false;
    int dayCycleStopTime = 5000;
    int generatorVersion = 0;

private:
    void copyFrom(const LevelData& other);
};
