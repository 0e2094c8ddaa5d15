#pragma once

#include <string>
#include <vector>

#include "util/Color4.h"

class MobCategory;

// A biome: surface tiles, spawn lists, colours and sky of a climate. The
// eleven biomes form a static table built once at start-up.
class Biome {
public:
    // One entry of a spawn list; a weight below 0 means no mob.
    class MobSpawnerData {
    public:
        MobSpawnerData(int weight, int typeId, int minCount, int maxCount)
            : randomWeight(weight), mobClassId(typeId), minCount(minCount), maxCount(maxCount) {}

        int randomWeight;
        int mobClassId;
        int minCount;
        int maxCount;
    };
    using MobList = std::vector<MobSpawnerData>;

    Biome();
    virtual ~Biome();
    Biome(const Biome&) = delete;
    Biome& operator=(const Biome&) = delete;

    virtual float getTemperature() { return temperature; }
    virtual float adjustScale(float scale) { return scale; }
    virtual float adjustDepth(float depth) { return depth; }
    virtual Color4 getSkyColor(float temperature);
    virtual const MobList& getMobs(const MobCategory& category);
    virtual float getCreatureProbability() { return 0.08f; }

    Biome* setColor(int rgb);
    Biome* setLeafColor(int rgb);
    Biome* setName(const std::string& text);
    Biome* setTemperatureAndDownfall(float temperature, float downfall);
    Biome* setSnowCovered() { return this; }
    Biome* clearMobs(bool creatures, bool waterCreatures, bool monsters);

    // Builds the table, then recalc().
    static void initBiomes();
    // Fills the lookup grid and gives the deserts sand on top and beneath.
    static void recalc();
    static void teardownBiomes();
    // The grid cell of a climate, both inputs in 0..1.
    static Biome* getBiome(float temperature, float downfall);
    // The selection rule the grid is built from.
    static Biome* _getBiome(float temperature, float downfall);

    MobList monsterList;
    MobList creatureList;
    MobList waterCreatureList;
    std::string name;
    int color = 0;
    unsigned char topMaterial;
    unsigned char material;
    int leafColor = 0x4EE031;
    float temperature = 0.5f;
    float downfall = 0.5f;

    static Biome* rainForest;
    static Biome* swampland;
    static Biome* seasonalForest;
    static Biome* forest;
    static Biome* savanna;
    static Biome* shrubland;
    static Biome* taiga;
    static Biome* desert;
    static Biome* plains;
    static Biome* iceDesert;
    static Biome* tundra;
    static Biome* map[64 * 64];
    static int defaultTotalFriendlyWeight;
    static int defaultTotalEnemyWeight;
    static const MobList _emptyMobList;
};
