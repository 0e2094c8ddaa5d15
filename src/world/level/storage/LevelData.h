#pragma once

#include <string>

class LevelSettings;

// The level's header record: seed, spawn point, time and the world's
// settings. The level holds one by value.
class LevelData {
public:
    LevelData();
    LevelData(const LevelSettings& settings, const std::string& name, int generatorVersion);

    void setLevelName(const std::string& name) { levelName = name; }
    const std::string& getLevelName() const { return levelName; }
    int getTime() const { return time; }
    void setTime(int t) { time = t; }
    long long getSeed() const { return seed; }
    int getGeneratorVersion() const { return generatorVersion; }
    int getGameType() const { return gameType; }
    void setGameType(int type) { gameType = type; }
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
    bool getSpawnMobs() const { return spawnMobs; }
    void setSpawnMobs(bool on) { spawnMobs = on; }
    void setStopTime(int t) { dayCycleStopTime = t; }

    long long seed = 0;
    int gameType = 0;
    int generatorVersion = 0;
    int time = 0;
    int xSpawn = 0, ySpawn = 0, zSpawn = 0;
    bool spawnMobs = false;
    int dayCycleStopTime = -1; // -1: the day cycle runs
    std::string levelName;
};
