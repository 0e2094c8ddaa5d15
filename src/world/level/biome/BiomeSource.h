#pragma once

#include <memory>

#include "math/ChunkPos.h"
#include "math/PerlinNoise.h"
#include "math/Random.h"

class Biome;
class Level;

// Gives every column its climate (temperature and downfall, 0..1) and its
// biome, from noise seeded by the level's seed. Results of a request live in
// the source's own arrays until the next request.
class BiomeSource {
public:
    static constexpr int MAX_BLOCK = 16 * 16;

    explicit BiomeSource(Level* level);
    virtual ~BiomeSource();
    BiomeSource(const BiomeSource&) = delete;
    BiomeSource& operator=(const BiomeSource&) = delete;

    virtual Biome* getBiome(const ChunkPos& p);
    // One sample: overwrites the arrays.
    virtual Biome* getBiome(int x, int z);
    virtual float* getTemperatureBlock(int x, int z, int w, int h);
    virtual Biome** getBiomeBlock(int x, int z, int w, int h);
    // Requests are at most 16 x 16 columns; larger ones are cut to that.
    virtual Biome** getBiomeBlock(Biome** out, int x, int z, int w, int h);

    // The climate of one column from its three noise samples: t, d and n are
    // the temperature, downfall and variation noise. Temperature lies in 0..1,
    // downfall is clamped to 0..1.
    static float temperatureOf(float t, float n);
    static float downfallOf(float d, float n);

    float temperatures[MAX_BLOCK] = {};
    float downfalls[MAX_BLOCK] = {};
    float noises[MAX_BLOCK] = {};
    Biome* biomes[MAX_BLOCK] = {};

private:
    Random temperatureRandom;
    Random downfallRandom;
    Random noiseRandom;
    std::unique_ptr<PerlinNoise> temperatureMap;
    std::unique_ptr<PerlinNoise> downfallMap;
    std::unique_ptr<PerlinNoise> noiseMap;
};
