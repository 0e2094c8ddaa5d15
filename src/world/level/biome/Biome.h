#pragma once

// A biome: surface, trees, spawn lists and sky colour of a climate.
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

    virtual ~Biome() = default;
};
