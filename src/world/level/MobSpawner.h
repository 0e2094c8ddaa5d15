#pragma once

#include <map>

#include "math/ChunkPos.h"
#include "math/TilePos.h"

class Biome;
class Level;
class Mob;
class MobCategory;
class Random;

// Puts mobs into a level: the host's spawning passes around players, the
// first herds of a freshly decorated chunk, and single spawns.
class MobSpawner {
public:
    // One spawning pass; returns the number of mobs placed. A friendly pass
    // never spawns monsters.
    static int tick(Level* level, bool spawnEnemies, bool spawnFriendlies);
    // Herds of animals inside the w x h area from (x0, z0).
    static void postProcessSpawnMobs(Level* level, Biome* biome, int x0, int z0, int w, int h,
                                     Random* random);
    // Places the mob; unless forced, a mob whose own rule refuses the spot
    // stays with the caller and false is returned.
    static bool addMob(Level* level, Mob* mob, float x, float y, float z, float yaw, float pitch,
                       bool force);
    static void finalizeMobSettings(Mob* mob, Level* level, float x, float y, float z);
    // Animals only: with the chance, a baby that grows up after 24,000 ticks.
    static void makeBabyMob(Mob* mob, float chance);
    static bool isSpawnPositionOk(const MobCategory& category, Level* level, int x, int y, int z);
    static TilePos getRandomPosWithin(Level* level, int x0, int z0);

    static std::map<ChunkPos, bool> chunksToPoll;

private:
    // Tries one chunk's packs; false when the category's cap was passed.
    static bool spawnInChunk(Level* level, const MobCategory& category, const ChunkPos& chunk,
                             int& spawned);
};
