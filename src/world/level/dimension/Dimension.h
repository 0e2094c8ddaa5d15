#pragma once

#include <memory>

class BiomeSource;
class ChunkSource;
class Level;

// The kind of world a level is: its biome source, its generator, the light
// ramp from light levels to brightness and the time-of-day curve.
class Dimension {
public:
    Dimension();
    virtual ~Dimension();

    // Stores the level, then init() and updateLightRamp().
    virtual void init(Level* level);
    // The level's terrain generator, owned by the caller; null while no
    // generator exists for this kind of world.
    virtual std::unique_ptr<ChunkSource> createRandomLevelSource();
    virtual bool isNaturalDimension() { return false; }
    virtual float getTimeOfDay(int time, float partialTick);
    virtual float getCloudHeight() { return 128.0f; }
    virtual bool mayRespawn() { return true; }
    virtual void updateLightRamp();
    virtual void init();

    // 10 a day-cycle world, 0 a plain one, else null; the caller owns it.
    static std::unique_ptr<Dimension> getNew(int id);

    Level* level = nullptr;
    std::unique_ptr<BiomeSource> biomeSource;
    float brightnessRamp[16] = {};
};
