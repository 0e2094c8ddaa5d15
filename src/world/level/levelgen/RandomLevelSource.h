#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "math/ChunkPos.h"
#include "math/PerlinNoise.h"
#include "math/Random.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/levelgen/LargeCaveFeature.h"
#include "world/level/levelgen/NoiseColumnCache.h"
#include "world/level/levelgen/OrePlan.h"
#include "world/level/levelgen/TerrainAhead.h"

class Biome;
class BiomeSource;
class Level;

// The overworld's terrain generator. getChunk builds a chunk's raw terrain
// from noise alone (rock against air and water, then biome surfaces and
// bedrock); postProcess decorates the 16 x 16 area offset by +8, +8 from a
// chunk's corner once the chunk cache has its three neighbours.
//
// Every step draws from `random`, re-seeded from the seed and the chunk
// position before each chunk and each decoration, so the world of a seed
// does not depend on the order chunks are asked for.
class RandomLevelSource : public ChunkSource {
public:
    RandomLevelSource(Level* level, int seed, int generatorVersion, bool spawnMobs);
    // A quiet copy for shaping raw terrain away from the level: the same
    // noise from the same seed, its climate from `climate` instead of the
    // level's biome source.
    RandomLevelSource(Level* level, int seed, BiomeSource* climate);
    ~RandomLevelSource() override;
    RandomLevelSource(const RandomLevelSource&) = delete;
    RandomLevelSource& operator=(const RandomLevelSource&) = delete;

    bool hasChunk(int, int) override { return true; }
    // The same chunk object for a repeated request; the caller (the chunk
    // cache) owns it.
    LevelChunk* getChunk(int x, int z) override;
    LevelChunk* create(int x, int z) override { return getChunk(x, z); }
    void postProcess(ChunkSource* source, int x, int z) override;
    bool tick() override { return false; }
    bool shouldSave() override { return true; }
    std::vector<Biome::MobSpawnerData> getMobsAt(const MobCategory& category, int x, int y,
                                                 int z) override;
    std::string gatherStats() override { return "RandomLevelSource"; }

    void shapeAhead(const std::vector<ChunkPos>& chunks, unsigned threads) override;
    // The raw terrain of chunk (cx, cz): rock against air and water, then
    // the biome surfaces and bedrock, into a CELLS-long array.
    void shapeTerrain(int cx, int cz, unsigned char* blocks);
    // Chunks shaped ahead, or being shaped, and not yet asked for.
    size_t shapedWaiting() const { return shaped.size() + (ahead != nullptr ? ahead->waiting() : 0); }

    void prepareHeights(int cx, int cz, unsigned char* blocks, void* unused, float* temperatures);
    void buildSurfaces(int cx, int cz, unsigned char* blocks, Biome** biomes);
    // The density field for any grid size (prepareHeights works on 5 x 17 x 5).
    float* getHeights(float* buffer, int x, int y, int z, int xs, int ys, int zs);

    static uint32_t chunkKey(int x, int z);

    // For a worker that has just shaped chunk (cx, cz): a plan of its
    // decoration's ore veins, its start guessed from the raw terrain
    // `blocks`, before anyone else may change them.
    static std::unique_ptr<OrePlan> guessOres(uint32_t seed, int cx, int cz,
                                              const unsigned char* blocks);
    // Works out the plan's veins from its start; needs no tile. With a
    // climate (a worker's own, made from the same seed) the temperatures
    // the snow cover of the decoration reads are worked out too.
    static void planOres(OrePlan& plan, BiomeSource* climate = nullptr);
    // How many decorations placed their veins from a plan.
    int orePlansFollowed = 0;

    LargeCaveFeature caveFeature;
    std::map<uint32_t, LevelChunk*> generatedChunks;
    Random random;
    std::unique_ptr<PerlinNoise> minLimitNoise;
    std::unique_ptr<PerlinNoise> maxLimitNoise;
    std::unique_ptr<PerlinNoise> mainNoise;
    std::unique_ptr<PerlinNoise> sandGravelNoise;
    std::unique_ptr<PerlinNoise> runDepthNoise;
    std::unique_ptr<PerlinNoise> scaleNoise;
    std::unique_ptr<PerlinNoise> depthNoise;
    std::unique_ptr<PerlinNoise> forestNoise;
    Level* level;
    bool spawnMobs;

private:
    void makeNoises();
    // Starts shaping the chunks not made yet on the pool, if it can.
    void startShaping(const std::vector<ChunkPos>& chunks, unsigned threads);
    BiomeSource* climateSource();

    void fillDensity(float* out, int xs, int ys, int zs, const float* scale, const float* depth,
                     const float* main, const float* minLimit, const float* maxLimit,
                     int sampleStep);
    void decorateOres(int x0, int z0, const OrePlan* plan);
    // The plan of a decoration's veins made ahead, if one is ready.
    std::unique_ptr<OrePlan> takeOrePlan(uint32_t key);
    // Lets the workers go once every chunk and plan is handed over.
    void dropAheadWhenDone();
    void decoratePlants(Biome* biome, int x0, int z0);
    void decorateSprings(int x0, int z0);
    // With the decorated area's temperatures when they were worked out
    // ahead, else they are asked of the level's biome source.
    void coverWithSnow(int x0, int z0, const float* temperatures);

    // The 3D noise of the chunk being shaped, from columns shared with its
    // neighbours where they have them.
    std::unique_ptr<NoiseColumnCache> noiseColumns;
    static constexpr int COLUMN_BLOCK = NoiseColumnCache::SIZE * NoiseColumnCache::HEIGHT * NoiseColumnCache::SIZE;
    float mainColumns[COLUMN_BLOCK] = {};
    float minLimitColumns[COLUMN_BLOCK] = {};
    float maxLimitColumns[COLUMN_BLOCK] = {};
    float heightBuffer[1024] = {};
    float sandBuffer[256] = {};
    float gravelBuffer[256] = {};
    float runDepthBuffer[256] = {};
    float* mainRegion = nullptr;
    float* minLimitRegion = nullptr;
    float* maxLimitRegion = nullptr;
    float* scaleRegion = nullptr;
    float* depthRegion = nullptr;

    int worldSeed;
    BiomeSource* climate = nullptr; // null: the level's biome source
    // Chunks shaped ahead of their requests, by chunk key: raw terrain,
    // heights and sky light from the top, their gaps not yet lit.
    std::map<uint32_t, LevelChunk*> shaped;
    // Plans of the veins of chunks in `shaped`, by chunk key.
    std::map<uint32_t, std::unique_ptr<OrePlan>> orePlans;
    // The batch being shaped on the pool, handed over chunk by chunk.
    std::unique_ptr<TerrainAhead> ahead;
};
