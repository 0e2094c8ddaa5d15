#include "world/level/biome/BiomeSource.h"

#include <algorithm>

#include "world/level/Level.h"
#include "world/level/biome/Biome.h"

namespace {

int seedTimes(long long seed, int factor) { return (int)((unsigned)(int)seed * (unsigned)factor); }

// A request larger than the arrays is cut to fit them.
void clampBlock(int& w, int& h) {
    w = std::clamp(w, 0, 16);
    h = std::clamp(h, 0, 16);
}

} // namespace

BiomeSource::BiomeSource(Level* level)
    : temperatureRandom(seedTimes(level->getSeed(), 9871)),
      downfallRandom(seedTimes(level->getSeed(), 39811)),
      noiseRandom(seedTimes(level->getSeed(), 543321)),
      temperatureMap(std::make_unique<PerlinNoise>(&temperatureRandom, 4)),
      downfallMap(std::make_unique<PerlinNoise>(&downfallRandom, 4)),
      noiseMap(std::make_unique<PerlinNoise>(&noiseRandom, 2)) {}

BiomeSource::~BiomeSource() = default;

Biome* BiomeSource::getBiome(const ChunkPos& p) { return getBiome(p.x * 16, p.z * 16); }

Biome* BiomeSource::getBiome(int x, int z) { return getBiomeBlock(x, z, 1, 1)[0]; }

float* BiomeSource::getTemperatureBlock(int x, int z, int w, int h) {
    clampBlock(w, h);
    temperatureMap->getRegion(temperatures, x, z, w, h, 0.025f, 0.025f, 0.25f);
    noiseMap->getRegion(noises, x, z, w, h, 0.25f, 0.25f, 0.588f);
    for (int i = 0; i < w * h; i++) {
        const float n = noises[i] * (float)1.1 + 0.5f;
        const float t = (temperatures[i] * (float)0.15 + (float)0.7) * (float)0.99 + n * (float)0.01;
        temperatures[i] = std::max(0.0f, 1.0f - (1.0f - t) * (1.0f - t));
    }
    return temperatures;
}

Biome** BiomeSource::getBiomeBlock(int x, int z, int w, int h) {
    return getBiomeBlock(biomes, x, z, w, h);
}

Biome** BiomeSource::getBiomeBlock(Biome**, int x, int z, int w, int h) {
    clampBlock(w, h);
    temperatureMap->getRegion(temperatures, x, z, w, h, 0.025f, 0.025f, 0.25f);
    downfallMap->getRegion(downfalls, x, z, w, h, 0.05f, 0.05f, 0.3333f);
    noiseMap->getRegion(noises, x, z, w, h, 0.25f, 0.25f, 0.588f);
    for (int i = 0; i < w * h; i++) {
        const float n = noises[i] * (float)1.1 + 0.5f;
        const float t = (temperatures[i] * (float)0.15 + (float)0.7) * (float)0.99 + n * (float)0.01;
        const float temperature = std::max(0.0f, 1.0f - (1.0f - t) * (1.0f - t));
        const float d = (downfalls[i] * (float)0.15 + 0.5f) * (float)0.998 + n * (float)0.002;
        const float downfall = std::clamp(d, 0.0f, 1.0f);
        temperatures[i] = temperature;
        downfalls[i] = downfall;
        biomes[i] = Biome::getBiome(temperature, downfall);
    }
    return biomes;
}
