#pragma once

#include <memory>

#include "util/Color4.h"

class BiomeSource;
class ChunkSource;
class Level;

// The kind of world a level is: its biome source, its generator, the light
// ramp from light levels to brightness and the sky that follows the time of
// day.
class Dimension {
public:
    Dimension();
    virtual ~Dimension();

    // Stores the level, then init() and updateLightRamp().
    virtual void init(Level* level);
    // The level's terrain generator, owned by the caller; null while no
    // generator exists for this kind of world.
    virtual std::unique_ptr<ChunkSource> createRandomLevelSource();
    // A column whose top tile is solid and not the invisible bedrock.
    virtual bool isValidSpawn(int x, int z);
    virtual bool isNaturalDimension() { return false; }
    // 0 noon, 0.25 sunset, 0.5 midnight, 0.75 sunrise; a plain world keeps 1.
    virtual float getTimeOfDay(int time, float partialTick);
    // The glow at the horizon around dawn and dusk; transparent otherwise.
    virtual Color4 getSunriseColor(float timeOfDay, float partialTick);
    virtual Color4 getFogColor(float timeOfDay, float partialTick);
    virtual float getCloudHeight() { return 128.0f; }
    virtual bool mayRespawn() { return true; }
    virtual void updateLightRamp();
    virtual void init();

    // 0..7, one phase a day.
    int getMoonPhase(int time) const { return time / 19200 % 8; }

    // 10 a day-cycle world, 0 a plain one, else null; the caller owns it.
    static std::unique_ptr<Dimension> getNew(int id);

    Level* level = nullptr;
    std::unique_ptr<BiomeSource> biomeSource;
    float brightnessRamp[16] = {};
};
