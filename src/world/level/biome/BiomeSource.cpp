/*
 * Turns three seeded noise fields into climates and biomes. A request samples the fields into the
 * member arrays, converts the raw noise to temperature and downfall in place, and looks each pair
 * up in Biome's grid, which must have been built by then. Every request overwrites what an earlier
 * one returned.
 */
#include "world/level/biome/BiomeSource.h"

#include <algorithm>

#include "world/level/Level.h"
#include "world/level/biome/Biome.h"

namespace {

// Only the low 32 bits of the seed count; the unsigned product wraps where a signed one would be
// undefined.
int seedTimes(long long seed, int factor) { return (int)((unsigned)(int)seed * (unsigned)factor); }

// Worlds stay the same for one seed only when each step with these constants
// is worked out in double and rounded back to float at once, as below.
float times(float v, double c) { return (float)((double)v * c); }
float plus(float v, double c) { return (float)((double)v + c); }

float variation(float n) { return times(n, 1.1) + 0.5f; }

// A request larger than the arrays is cut to fit them.
void clampBlock(int& w, int& h) {
    w = std::clamp(w, 0, 16);
    h = std::clamp(h, 0, 16);
}

} // namespace

// The maps are built from the generators, so the generators must stay declared before them in the
// class.
BiomeSource::BiomeSource(Level* level)
    : temperatureRandom(seedTimes(level->getSeed(), 9871)),
      downfallRandom(seedTimes(level->getSeed(), 39811)),
      noiseRandom(seedTimes(level->getSeed(), 543321)),
      temperatureMap(std::make_unique<PerlinNoise>(&temperatureRandom, 4)),
      downfallMap(std::make_unique<PerlinNoise>(&downfallRandom, 4)),
      noiseMap(std::make_unique<PerlinNoise>(&noiseRandom, 2)) {}

BiomeSource::~BiomeSource() = default;

// Squaring the distance from 1 pulls values towards warm and keeps them at or below 1, so only the
// lower end is cut. Zero noise gives lifted = 0.693 + 0.005 = 0.698 and a result of about 0.909.
float BiomeSource::temperatureOf(float t, float n) {
    const float lifted = times(plus(times(t, 0.15), 0.7), 0.99) + times(variation(n), 0.01);
    return std::max(0.0f, 1.0f - (1.0f - lifted) * (1.0f - lifted));
}

float BiomeSource::downfallOf(float d, float n) {
    const float wet = times(times(d, 0.15) + 0.5f, 0.998) + times(variation(n), 0.002);
    return std::clamp(wet, 0.0f, 1.0f);
}

// The chunk's first column speaks for the whole chunk.
Biome* BiomeSource::getBiome(const ChunkPos& p) { return getBiome(p.x * 16, p.z * 16); }

Biome* BiomeSource::getBiome(int x, int z) { return getBiomeBlock(x, z, 1, 1)[0]; }

// Leaves downfalls and biomes as the previous request filled them, so they need not match the new
// temperatures.
float* BiomeSource::getTemperatureBlock(int x, int z, int w, int h) {
    clampBlock(w, h);
    temperatureMap->getRegion(temperatures, x, z, w, h, 0.025f, 0.025f, 0.25f);
    noiseMap->getRegion(noises, x, z, w, h, 0.25f, 0.25f, 0.588f);
    for (int i = 0; i < w * h; i++) temperatures[i] = temperatureOf(temperatures[i], noises[i]);
    return temperatures;
}

Biome** BiomeSource::getBiomeBlock(int x, int z, int w, int h) {
    return getBiomeBlock(biomes, x, z, w, h);
}

// The array passed in is not written; callers must read the returned one.
Biome** BiomeSource::getBiomeBlock(Biome**, int x, int z, int w, int h) {
    clampBlock(w, h);
    temperatureMap->getRegion(temperatures, x, z, w, h, 0.025f, 0.025f, 0.25f);
    downfallMap->getRegion(downfalls, x, z, w, h, 0.05f, 0.05f, 0.3333f);
    noiseMap->getRegion(noises, x, z, w, h, 0.25f, 0.25f, 0.588f);
    for (int i = 0; i < w * h; i++) {
        const float temperature = temperatureOf(temperatures[i], noises[i]);
        const float downfall = downfallOf(downfalls[i], noises[i]);
        temperatures[i] = temperature;
        downfalls[i] = downfall;
        biomes[i] = Biome::getBiome(temperature, downfall);
    }
    return biomes;
}
