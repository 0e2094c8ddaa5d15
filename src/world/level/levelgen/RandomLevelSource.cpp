/*
 * Builds terrain in two stages: getChunk shapes rock, water and surface from noise and climate,
 * and postProcess later adds clay, ores, plants, springs and snow. Both stages share one random,
 * reseeded from the chunk position as each begins, so the number and order of draws within a stage
 * decide its result. startShaping can pass chunks to a background batch, whose chunks and ore
 * plans are collected by getChunk and takeOrePlan; shaped and orePlans hold what was taken from an
 * earlier batch. A plan replaces the drawing of veins just when the random stands exactly where
 * the plan began.
 */
#include "world/level/levelgen/RandomLevelSource.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <typeinfo>

#include "world/level/Level.h"
#include "world/level/MobSpawner.h"
#include "world/level/biome/Biome.h"
#include "world/level/biome/BiomeSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/levelgen/feature/CactusFeature.h"
#include "world/level/levelgen/feature/ClayFeature.h"
#include "world/level/levelgen/feature/FlowerFeature.h"
#include "world/level/levelgen/feature/OreFeature.h"
#include "world/level/levelgen/feature/ReedsFeature.h"
#include "world/level/levelgen/feature/SpringFeature.h"
#include "world/level/levelgen/OrePlan.h"
#include "world/level/levelgen/TerrainAhead.h"
#include "world/level/levelgen/feature/TreeFeatureChooser.h"
#include "world/material/Material.h"
#include "world/tile/HeavyTile.h"
#include "world/tile/Tile.h"

namespace {

constexpr int SEA_TOP = 63;
constexpr size_t TICKS_PER_CHUNK = 512;

// One ore row of the decoration: how many veins of what size, and the mask
// of the height draw.
struct OreRow {
    // Points at the static tile pointer, not at the tile, so the id is looked up when a vein is
    // made rather than when the table is set up.
    Tile** tile;
    int veins;
    int size;
    // Used with a bitwise and, so it must be one less than a power of two to reach all heights
    // evenly: 63u gives y from 0 to 63.
    unsigned heightMask;
};

// How much warmer than the snow line ground at height y must be to stay
// bare; it grows with y.
float liftOf(int y) { return (float)((double)((float)(y - 64) / 64.0f) * 0.3); }

// The highest height at or below y (down to 5) that the surface rule must
// look at, or 4 when every one from y down to 5 leaves things as they are.
// Before the surface (beforeSurface) only rock matters; once a run is spent,
// only air does, which starts a new surface further down.
int quietUntil(const unsigned char* column, int y, bool beforeSurface, unsigned char rock) {
    if (beforeSurface) {
        while (y >= 5 && column[y] != rock) y--;
    } else {
        while (y >= 5 && column[y] != 0) y--;
    }
    return y;
}

// Seeds the decoration's random for chunk (cx, cz) of a world seed.
void seedDecoration(Random& random, uint32_t seed, int cx, int cz) {
    random.setSeed((int32_t)seed);
    // The first multiplier is shifted as a signed number and keeps its top bit, the second gets a
    // zero there: a draw of 0x80000000 would become 0xC0000001 here but 0x40000001 below. Treating
    // both alike would move the decoration of many chunks.
    const uint32_t m1 = (uint32_t)(((int32_t)random.genrand_int32() >> 1) | 1);
    const uint32_t m2 = (random.genrand_int32() >> 1) | 1u;
    random.setSeed((int32_t)(((uint32_t)cx * m1 + (uint32_t)cz * m2) ^ seed));
}

// The sites of the decoration's ten clay patches, each drawn and handed to
// place(x, y, z) in turn.
template <class Place>
void forEachClaySite(Random& random, int x0, int z0, Place place) {
    for (int i = 0; i < 10; i++) {
        // Each coordinate is drawn in its own statement because the evaluation order of function
        // arguments is not fixed. The place callback may draw from the same random too, so the
        // next site depends on what this one consumed.
        const int x = x0 + (int)(random.genrand_int32() & 15u);
        const int y = (int)(random.genrand_int32() & 127u);
        const int z = z0 + (int)(random.genrand_int32() & 15u);
        place(x, y, z);
    }
}

// The decoration's ore veins, each drawn and handed to
// place(vein, x, y, z) in turn.
template <class Place>
void forEachVein(Random& random, int x0, int z0, Place place) {
    // The row order is part of the world: all veins draw from one random, so moving a row or
    // changing its count shifts every vein after it. Planning and real placing both run through
    // this function, which keeps their draws in step.
    static const OreRow ORES[] = {
        {&Tile::dirt, 20, 32, 127u},     {&Tile::gravel, 10, 32, 127u},
        {&Tile::coalOre, 20, 16, 127u},  {&Tile::ironOre, 20, 8, 63u},
        {&Tile::goldOre, 2, 8, 31u},     {&Tile::redStoneOre, 8, 7, 15u},
        {&Tile::emeraldOre, 1, 7, 15u},
    };
    for (const OreRow& row : ORES) {
        for (int i = 0; i < row.veins; i++) {
            const int x = x0 + (int)(random.genrand_int32() & 15u);
            const int y = (int)(random.genrand_int32() & row.heightMask);
            const int z = z0 + (int)(random.genrand_int32() & 15u);
            OreFeature vein((*row.tile)->id, row.size);
            place(vein, x, y, z);
        }
    }
    // Lapis gathers around the middle of its band: the sum of two draws.
    const int x = x0 + (int)(random.genrand_int32() & 15u);
    const int ya = (int)(random.genrand_int32() & 15u);
    // The sum runs from 0 to 30 and peaks at 15: 16 of the 256 pairs of draws give 15, while a
    // single pair gives 0.
    const int y = ya + (int)(random.genrand_int32() & 15u);
    const int z = z0 + (int)(random.genrand_int32() & 15u);
    OreFeature vein(Tile::lapisOre->id, 6);
    place(vein, x, y, z);
}

} // namespace

RandomLevelSource::RandomLevelSource(Level* lvl, int seed, int, bool mobs)
    : random(seed), level(lvl), spawnMobs(mobs), worldSeed(seed) {
    makeNoises();
    // The number is drawn from a copy, so printing it leaves `random` where makeNoises left it.
    Random peek = random;
    std::printf("random.get : %d\n", (int)(peek.genrand_int32() >> 1));
}

// The given climate replaces the level's for shaping alone; postProcess and getMobsAt still ask
// the level's biome source. The destructor does not delete it, so the caller keeps ownership and
// must keep it alive.
RandomLevelSource::RandomLevelSource(Level* lvl, int seed, BiomeSource* climateSource)
    : random(seed), level(lvl), spawnMobs(false), worldSeed(seed), climate(climateSource) {
    makeNoises();
}

void RandomLevelSource::makeNoises() {
    // The order matters: each noise draws its permutations from `random`.
    minLimitNoise = std::make_unique<PerlinNoise>(&random, 16);
    maxLimitNoise = std::make_unique<PerlinNoise>(&random, 16);
    mainNoise = std::make_unique<PerlinNoise>(&random, 8);
    sandGravelNoise = std::make_unique<PerlinNoise>(&random, 4);
    runDepthNoise = std::make_unique<PerlinNoise>(&random, 4);
    scaleNoise = std::make_unique<PerlinNoise>(&random, 10);
    depthNoise = std::make_unique<PerlinNoise>(&random, 16);
    forestNoise = std::make_unique<PerlinNoise>(&random, 8);
    // The cache holds plain pointers to the three noises, so they must exist by now and must not
    // be replaced while it lives. The order main, lower limit, upper limit has to match the
    // buffers prepareHeights passes to fill, and the scales are the same as those in getHeights.
    noiseColumns = std::make_unique<NoiseColumnCache>(std::array<NoiseColumnCache::Layer, 3>{{
        {mainNoise.get(), 8.5552f, 4.2776f, 8.5552f},
        {minLimitNoise.get(), 684.41f, 684.41f, 684.41f},
        {maxLimitNoise.get(), 684.41f, 684.41f, 684.41f},
    }});
}

BiomeSource* RandomLevelSource::climateSource() {
    return climate != nullptr ? climate : level->getBiomeSource();
}

RandomLevelSource::~RandomLevelSource() {
    ahead.reset();
    // Chunks left in shaped were never handed out by getChunk, so they are still this object's to
    // free. Those in generatedChunks are not freed here.
    for (auto& [key, chunk] : shaped) {
        chunk->deleteBlockData();
        delete chunk;
    }
    delete[] mainRegion;
    delete[] minLimitRegion;
    delete[] maxLimitRegion;
    delete[] scaleRegion;
    delete[] depthRegion;
}

// Packs the low 15 bits and the sign of each coordinate into one half of the key: x = -1, z = 2
// gives 0xFFFF0002. Keys are distinct for coordinates from -32768 to 32767; beyond that they
// repeat, so 32768 has the same half as 0.
uint32_t RandomLevelSource::chunkKey(int x, int z) {
    const uint32_t ux = (uint32_t)x;
    const uint32_t uz = (uint32_t)z;
    return (ux & 0x7FFFu) << 16 | (ux & 0x80000000u) | (uz & 0x7FFFu) | ((uz >> 16) & 0x8000u);
}

LevelChunk* RandomLevelSource::getChunk(int cx, int cz) {
    const uint32_t key = chunkKey(cx, cz);
    auto found = generatedChunks.find(key);
    if (found != generatedChunks.end()) return found->second;

    LevelChunk* ready = nullptr;
    auto kept = shaped.find(key);
    if (kept != shaped.end()) {
        ready = kept->second;
        shaped.erase(kept);
    } else if (ahead != nullptr && ahead->has(key)) {
        ready = ahead->take(key);
        dropAheadWhenDone();
    }
    // take may come back with null, as startShaping also allows for; the chunk is then shaped
    // below like one that was never planned.
    if (ready != nullptr) {
        // The chunk is registered before it is lit, so a request for the same position made during
        // the lighting finds it instead of shaping it a second time.
        generatedChunks[key] = ready;
        ready->lightAllGaps();
        return ready;
    }
    // The array starts uninitialised. prepareHeights writes all 16 x 16 columns from y 0 to 127,
    // and buildSurfaces relies on that because it reads each tile before deciding on it.
    auto* blocks = new unsigned char[LevelChunk::CELLS];
    shapeTerrain(cx, cz, blocks);
    auto* chunk = new LevelChunk(level, blocks, cx, cz);
    generatedChunks[key] = chunk;
    chunk->recalcHeightmap();
    chunk->findDarkColumns();
    return chunk;
}

void RandomLevelSource::shapeTerrain(int cx, int cz, unsigned char* blocks) {
    // These draws are spent in buildSurfaces. The world seed is absent here; it reaches the
    // terrain through the noises, whose permutations were drawn from it. Unsigned arithmetic lets
    // negative coordinates and large products wrap.
    random.setSeed((int32_t)((uint32_t)cx * 341872712u + (uint32_t)cz * 132899541u));
    BiomeSource* biomeSource = climateSource();
    // This must come before prepareHeights: the temperatures passed on there, and the temperatures
    // and downfalls fillDensity reads off the same source, have to be those of this chunk.
    Biome** biomes = biomeSource->getBiomeBlock(cx * 16, cz * 16, 16, 16);
    prepareHeights(cx, cz, blocks, nullptr, biomeSource->temperatures);
    buildSurfaces(cx, cz, blocks, biomes);
}

void RandomLevelSource::shapeAhead(const std::vector<ChunkPos>& chunks, unsigned threads) {
    // Room for ticks is made for the full list even if startShaping returns early or leaves chunks
    // out: nine chunks make room for 4608.
    startShaping(chunks, threads);
    // A decorated chunk leaves some 400 ticks (mostly its gravel's): their
    // room is made now, while the workers shape the first chunks.
    level->expectTicks(chunks.size() * TICKS_PER_CHUNK);
}

void RandomLevelSource::startShaping(const std::vector<ChunkPos>& chunks, unsigned threads) {
    // Workers make their climate afresh from the seed, which only the plain
    // biome source allows.
    BiomeSource* own = level->getBiomeSource();
    // typeid compares the exact class, so a source derived from BiomeSource is turned down as
    // well, which a dynamic_cast would let through. On this return nothing is lost: getChunk
    // shapes the chunks when they are asked for.
    if (threads < 2 || own == nullptr || typeid(*own) != typeid(BiomeSource)) return;
    // An earlier batch still being shaped is handed over first.
    if (ahead != nullptr) {
        std::vector<uint32_t> earlier;
        for (const ChunkPos& p : chunks) {
            if (ahead->has(chunkKey(p.x, p.z))) earlier.push_back(chunkKey(p.x, p.z));
        }
        for (uint32_t key : earlier) {
            if (LevelChunk* chunk = ahead->take(key)) shaped[key] = chunk;
            std::unique_ptr<OrePlan> plan = ahead->takePlan(key);
            if (plan != nullptr) orePlans[key] = std::move(plan);
        }
        // Chunks of the earlier batch that this request does not name are still waiting in it. The
        // batch then stays, and the new request is left to getChunk.
        if (ahead->waiting() > 0) return;
        // Plans may still be waiting here for chunks that were taken earlier, and they go with the
        // batch. takeOrePlan then finds none, and decorateOres draws those veins itself.
        ahead.reset();
    }
    std::vector<ChunkPos> todo;
    std::vector<uint32_t> keys;
    for (const ChunkPos& p : chunks) {
        const uint32_t key = chunkKey(p.x, p.z);
        if (generatedChunks.count(key) == 0 && shaped.count(key) == 0 &&
            std::find(keys.begin(), keys.end(), key) == keys.end()) {
            todo.push_back(p);
            keys.push_back(key);
        }
    }
    if (todo.size() < 2) return;
    auto batch = std::make_unique<TerrainAhead>();
    // ahead is set just when the batch reports that it started; otherwise the batch is destroyed
    // at the end of this scope and getChunk shapes the chunks one by one.
    if (batch->start(level, worldSeed, todo, keys, threads)) ahead = std::move(batch);
}

// Gives each lattice sample a density, which prepareHeights reads as rock where it is above zero.
// Two 2D noises and the climate set the height and steepness of a column; the 3D noises then add
// the detail. The climate source must already hold the 16 x 16 block being sampled.
void RandomLevelSource::fillDensity(float* out, int xs, int ys, int zs, const float* scale2d,
                                    const float* depth2d, const float* main,
                                    const float* minLimit, const float* maxLimit, int step) {
    BiomeSource* biomeSource = climateSource();
    const float* temps = biomeSource->temperatures;
    const float* downs = biomeSource->downfalls;
    for (int i = 0; i < xs; i++) {
        for (int k = 0; k < zs; k++) {
            // Picks one climate cell per lattice column from the 16 x 16 block. With step 3 the
            // indices are 1, 4, 7, 10 and 13, so i = 2, k = 3 reads 7 * 16 + 10 = 122.
            const int b = (i * step + step / 2) * 16 + (k * step + step / 2);
            const float t = temps[b];
            const float d = downs[b];
            float rain = 1.0f - t * d;
            rain = rain * rain;
            // This makes rr = 1 - (1 - t * d)^4: with t and d both 0.5 it is about 0.68, and with
            // no downfall it is 0, which pulls the scale down to its least value of 0.5.
            const float rr = 1.0f - rain * rain;

            const int column = i * zs + k;
            float scale = (float)((double)(scale2d[column] + 256.0f) * 0.0019531) * rr;
            if (scale > 1.0f) scale = 1.0f;
            float depth = depth2d[column] / 8000.0f;
            if (depth < 0) depth = -(float)((double)depth * 0.3);
            depth = depth * 3.0f - 2.0f;
            // Low columns get a negative depth and the smallest scale, hence flat ground; the
            // others get a depth of at most 0.125 and a scale from 0.5 to 1.5. A raw noise of 0
            // becomes -2, then -1, then about -0.357, the lowest depth possible.
            if (depth < 0) {
                depth = depth / 2.0f;
                if (depth < -1.0f) depth = -1.0f;
                depth = (float)((double)depth / 1.4) / 2.0f;
                scale = 0.5f;
            } else {
                if (depth > 1.0f) depth = 1.0f;
                depth = depth / 8.0f;
                scale = scale < 0 ? 0.5f : scale + 0.5f;
            }
            const float fys = (float)ys;
            // The height, in samples, where the offset changes sign. With 17 samples it lies
            // between about 6.98 and 9.03, and as a sample is eight blocks tall, that is roughly y
            // 56 to 72.
            const float yCenter = fys * 0.5f + depth * fys / 16.0f * 4.0f;

            for (int j = 0; j < ys; j++) {
                const int index = column * ys + j;
                // One sample above the centre takes 24 off the density at scale 0.5 but 8 at scale
                // 1.5, so a larger scale lets hills rise further. Below the centre the offset is
                // negative and four times as strong, which makes the ground fill in quickly.
                float offset = ((float)j - yCenter) * 12.0f / scale;
                if (offset < 0) offset *= 4.0f;
                const float lo = (float)((double)minLimit[index] * 0.0019531);
                const float hi = (float)((double)maxLimit[index] * 0.0019531);
                // The main noise chooses between the two limits: -10 or less gives lo, 10 or more
                // gives hi, and 0 gives their mean.
                const float v = (main[index] / 10.0f + 1.0f) * 0.5f;
                float value;
                if (v < 0) value = lo;
                else if (v > 1.0f) value = hi;
                else value = lo + (hi - lo) * v;
                value -= offset;
                if (j > ys - 4) {
                    // The top three samples lean towards air.
                    const float s = (float)(j - (ys - 4)) / 3.0f;
                    // With 17 samples this touches j = 14, 15 and 16 with s at 1/3, 2/3 and 1. The
                    // last is exactly -10 whatever the noise, so there is no rock at the topmost
                    // sample.
                    value = s * -10.0f + (1.0f - s) * value;
                }
                out[index] = value;
            }
        }
    }
}

float* RandomLevelSource::getHeights(float* buffer, int x, int y, int z, int xs, int ys, int zs) {
    // A null buffer is replaced by a new array that the caller has to delete[]; a buffer passed in
    // must hold xs * ys * zs floats. This path samples the noises directly, without noiseColumns,
    // and needs the climate block loaded beforehand, as fillDensity does.
    if (buffer == nullptr) buffer = new float[xs * ys * zs];
    scaleRegion = scaleNoise->getRegion(scaleRegion, x, z, xs, zs, 1.121f, 1.121f, 0.5f);
    depthRegion = depthNoise->getRegion(depthRegion, x, z, xs, zs, 200.0f, 200.0f, 0.5f);
    mainRegion = mainNoise->getRegion(mainRegion, (float)x, (float)y, (float)z, xs, ys, zs, 8.5552f,
                                      4.2776f, 8.5552f);
    minLimitRegion = minLimitNoise->getRegion(minLimitRegion, (float)x, (float)y, (float)z, xs, ys,
                                              zs, 684.41f, 684.41f, 684.41f);
    maxLimitRegion = maxLimitNoise->getRegion(maxLimitRegion, (float)x, (float)y, (float)z, xs, ys,
                                              zs, 684.41f, 684.41f, 684.41f);
    fillDensity(buffer, xs, ys, zs, scaleRegion, depthRegion, mainRegion, minLimitRegion,
                maxLimitRegion, 16 / xs);
    return buffer;
}

void RandomLevelSource::prepareHeights(int cx, int cz, unsigned char* blocks, void*,
                                       float* temperatures) {
    constexpr int XS = 5, YS = 17, ZS = 5;
    // Lattice columns stand four blocks apart, so a chunk advances by four of them but needs five
    // to close its last cell. The fifth is the first column of the next chunk, which makes the
    // terrain meet at the border.
    const int xOffs = cx * 4;
    const int zOffs = cz * 4;
    scaleRegion = scaleNoise->getRegion(scaleRegion, xOffs, zOffs, XS, ZS, 1.121f, 1.121f, 0.5f);
    depthRegion = depthNoise->getRegion(depthRegion, xOffs, zOffs, XS, ZS, 200.0f, 200.0f, 0.5f);
    static_assert(XS == NoiseColumnCache::SIZE && YS == NoiseColumnCache::HEIGHT &&
                  ZS == NoiseColumnCache::SIZE);
    noiseColumns->fill(xOffs, zOffs, {mainColumns, minLimitColumns, maxLimitColumns});
    fillDensity(heightBuffer, XS, YS, ZS, scaleRegion, depthRegion, mainColumns, minLimitColumns,
                maxLimitColumns, 3);

    const unsigned char rock = (unsigned char)Tile::rock->id;
    const unsigned char water = (unsigned char)Tile::calmWater->id;
    const unsigned char ice = (unsigned char)Tile::ice->id;
    const float* hb = heightBuffer;
    // The four cells along z in four lanes: each lane adds up its cell's
    // steps in the very order and rounding one cell alone would.
    typedef float Floats4 __attribute__((vector_size(16)));
    typedef int32_t Ints4 __attribute__((vector_size(16)));
    // Lane n holds the corner at lattice z = n + dk, so dk 0 and 1 give the two z sides of the
    // same four cells.
    auto lanes = [hb](int i, int j, int dk) {
        return Floats4{hb[(i * ZS + dk) * YS + j], hb[(i * ZS + 1 + dk) * YS + j],
                       hb[(i * ZS + 2 + dk) * YS + j], hb[(i * ZS + 3 + dk) * YS + j]};
    };

    for (int cellX = 0; cellX < 4; cellX++) {
        for (int cellY = 0; cellY < 16; cellY++) {
            Floats4 s00 = lanes(cellX, cellY, 0);
            Floats4 s01 = lanes(cellX, cellY, 1);
            Floats4 s10 = lanes(cellX + 1, cellY, 0);
            Floats4 s11 = lanes(cellX + 1, cellY, 1);
            // The factors follow from the cell size: 0.125 for eight steps in y, and 0.25 for four
            // steps in x and in z further down. The s values move with y, near and far with x, and
            // v with z.
            const Floats4 s00a = (lanes(cellX, cellY + 1, 0) - s00) * 0.125f;
            const Floats4 s01a = (lanes(cellX, cellY + 1, 1) - s01) * 0.125f;
            const Floats4 s10a = (lanes(cellX + 1, cellY + 1, 0) - s10) * 0.125f;
            const Floats4 s11a = (lanes(cellX + 1, cellY + 1, 1) - s11) * 0.125f;
            for (int dy = 0; dy < 8; dy++) {
                Floats4 near = s00;
                Floats4 far = s01;
                const Floats4 nearStep = (s10 - s00) * 0.25f;
                const Floats4 farStep = (s11 - s01) * 0.25f;
                const int y = cellY * 8 + dy;
                // What a tile that is no rock holds at this height; at the
                // sea's top it depends on the column's temperature.
                const unsigned char fill = y < SEA_TOP ? water : 0;
                for (int dx = 0; dx < 4; dx++) {
                    const int x = cellX * 4 + dx;
                    Floats4 v = near;
                    const Floats4 vStep = (far - near) * 0.25f;
                    unsigned char* row = blocks + LevelChunk::cellIndex(x, y, 0);
                    for (int dz = 0; dz < 4; dz++) {
                        // A vector comparison yields -1 in a lane where it holds and 0 elsewhere,
                        // hence the test against 0 below. A density of exactly 0 is not rock.
                        const Ints4 solid = v > 0.0f;
                        for (int cellZ = 0; cellZ < 4; cellZ++) {
                            const int z = cellZ * 4 + dz;
                            unsigned char open = fill;
                            if (y == SEA_TOP) open = temperatures[x * 16 + z] >= 0.5f ? water : ice;
                            // Neighbouring z lie 128 cells apart in the block array, so z << 7
                            // steps from the cell at z = 0 to the one wanted.
                            row[z << 7] = solid[cellZ] != 0 ? rock : open;
                        }
                        v += vStep;
                    }
                    near += nearStep;
                    far += farStep;
                }
                s00 += s00a;
                s01 += s01a;
                s10 += s10a;
                s11 += s11a;
            }
        }
    }
}

void RandomLevelSource::buildSurfaces(int cx, int cz, unsigned char* blocks, Biome** biomes) {
    constexpr float S = 1.0f / 32.0f;
    // World z is passed as the second axis here and as the third for gravel. In both cases the
    // buffer comes out with x outer and z inner, as the index column = x * 16 + z expects.
    sandGravelNoise->getRegion(sandBuffer, (float)(cx * 16), (float)(cz * 16), 0.0f, 16, 16, 1, S,
                               S, 1.0f);
    sandGravelNoise->getRegion(gravelBuffer, (float)(cx * 16), 109.01f, (float)(cz * 16), 16, 1, 16,
                               S, 1.0f, S);
    runDepthNoise->getRegion(runDepthBuffer, (float)(cx * 16), (float)(cz * 16), 0.0f, 16, 16, 1,
                             1.0f / 16.0f, 1.0f / 16.0f, 1.0f / 16.0f);

    const unsigned char rock = (unsigned char)Tile::rock->id;
    const unsigned char bedrock = (unsigned char)Tile::unbreakable->id;
    const unsigned char sandId = (unsigned char)Tile::sand->id;
    const unsigned char gravelId = (unsigned char)Tile::gravel->id;
    const unsigned char sandStone = (unsigned char)Tile::sandStone->id;
    const unsigned char water = (unsigned char)Tile::calmWater->id;

    // z is the outer loop although the buffers have x outer. The random is spent column after
    // column in this order, so swapping the loops would change the surfaces.
    for (int z = 0; z < 16; z++) {
        for (int x = 0; x < 16; x++) {
            const int column = x * 16 + z;
            Biome* biome = biomes[column];
            const float r1 = random.nextFloat();
            const float r2 = random.nextFloat();
            const float r3 = random.nextFloat();
            const bool sand = sandBuffer[column] + r1 * 0.2f > 0.0f;
            const bool gravel = gravelBuffer[column] + r2 * 0.2f > 3.0f;
            // This is the number of filler tiles under the top one. A noise of 0 gives 3; a noise
            // of -9 gives 0, which leaves the rock bare.
            const int runDepth = (int)(runDepthBuffer[column] / 3.0f + 3.0f + r3 * 0.25f);

            unsigned char top = biome->topMaterial;
            unsigned char filler = biome->material;
            // run is -1 while no surface has been met since the last air, positive while that many
            // filler tiles are still due, and 0 once the run is spent.
            int run = -1;
            const unsigned char* cells = blocks + LevelChunk::cellIndex(x, 0, z);
            for (int y = 127; y >= 0; y--) {
                // Above the lowest five heights, a stretch that cannot change
                // a tile or the run is stepped past in one go: open air or
                // water before the surface, rock or water below a finished run.
                if (y >= 5 && run <= 0) {
                    const int stop = quietUntil(cells, y, run == -1, rock);
                    // Each height stepped past still owes one draw, and the stop height makes its
                    // own below: going from y 100 to 70 skips 30 numbers. When nothing is found,
                    // stop is 4, which leads straight into the bedrock heights.
                    random.skip(y - stop);
                    y = stop;
                }
                const int index = LevelChunk::cellIndex(x, y, z);
                // Every height draws a number, but only the lowest five can
                // turn to bedrock; above them the number is only stepped past.
                if (y < 5) {
                    // The chance of bedrock falls with height: certain at y 0, four in five at y
                    // 1, one in five at y 4. It replaces whatever is there, air included, and
                    // leaves run as it was.
                    if (random.genrand_int32() % 5u >= (unsigned)y) {
                        blocks[index] = bedrock;
                        continue;
                    }
                } else {
                    random.skip();
                }
                const unsigned char old = blocks[index];
                if (old == 0) {
                    run = -1;
                } else if (old != rock) {
                    // water and ice stay as they are
                } else if (run == -1) {
                    // A column without depth shows bare rock: its top turns to air from y 64 up.
                    // Between y 60 and 65 the biome's materials are chosen anew, with sand
                    // overruling gravel; elsewhere top and filler stay as the column last had
                    // them.
                    if (runDepth <= 0) {
                        top = 0;
                        filler = rock;
                    } else if (y >= 60 && y <= 65) {
                        top = biome->topMaterial;
                        filler = biome->material;
                        if (gravel) {
                            top = 0;
                            filler = gravelId;
                        }
                        if (sand) {
                            top = sandId;
                            filler = sandId;
                        }
                    }
                    // An empty top below y 64 would leave a hole at the sea's surface, so water
                    // goes there. This shows at y 63 alone, because lower heights take the filler
                    // in the write below.
                    if (y < 64 && top == 0) top = water;
                    run = runDepth;
                    blocks[index] = y >= 63 ? top : filler;
                } else if (run > 0) {
                    run--;
                    blocks[index] = filler;
                    if (run == 0 && filler == sandId) {
                        // A band of 0 to 3 sandstone under the sand.
                        run = (int)(random.genrand_int32() & 3u);
                        filler = sandStone;
                    }
                }
            }
        }
    }
}

void RandomLevelSource::postProcess(ChunkSource*, int cx, int cz) {
    // The flag is static, so it holds for all falling tiles until it is cleared near the end. A
    // return in between would leave it switched on.
    HeavyTile::instaFall = true;
    const int x0 = cx * 16;
    const int z0 = cz * 16;
    // The biome is read at the middle of the decorated area, which runs from x0 + 8 to x0 + 23,
    // and it stands for the whole area.
    Biome* biome = level->getBiomeSource()->getBiome(x0 + 16, z0 + 16);

    seedDecoration(random, (uint32_t)level->getSeed(), cx, cz);

    const std::unique_ptr<OrePlan> plan = takeOrePlan(chunkKey(cx, cz));
    // The steps from here to the mobs share one random, so their order is fixed. Snow draws
    // nothing from it and comes last, when the ground it rests on is finished.
    decorateOres(x0, z0, plan.get());
    decoratePlants(biome, x0, z0);
    decorateSprings(x0, z0);
    if (spawnMobs) MobSpawner::postProcessSpawnMobs(level, biome, x0 + 8, z0 + 8, 16, 16, &random);
    // The plan's temperatures are used even if its veins were not followed; without them
    // coverWithSnow asks the level's biome source.
    coverWithSnow(x0, z0, plan != nullptr && plan->hasTemperatures ? plan->temperatures : nullptr);
    HeavyTile::instaFall = false;
    // The decorated area spans four chunks: they are lit afresh once, rather
    // than cell by cell for every vein and plant.
    for (int dx = 0; dx <= 1; dx++) {
        for (int dz = 0; dz <= 1; dz++) level->chunksToRelight.insert(ChunkPos(cx + dx, cz + dz));
    }
}

void RandomLevelSource::decorateOres(int x0, int z0, const OrePlan* plan) {
    forEachClaySite(random, x0, z0, [this](int x, int y, int z) {
        ClayFeature().place(level, &random, x, y, z);
    });
    // The clay above has to be placed first, because a plan begins at the random as clay leaves
    // it. If the clay drew other numbers than were guessed, the states differ, follow changes
    // nothing, and the veins are drawn below. Either way the random ends where the plants expect
    // it.
    if (plan != nullptr && plan->follow(level, random)) {
        orePlansFollowed++;
        return;
    }
    forEachVein(random, x0, z0, [this](OreFeature& vein, int x, int y, int z) {
        vein.place(level, &random, x, y, z);
    });
}

std::unique_ptr<OrePlan> RandomLevelSource::guessOres(uint32_t seed, int cx, int cz,
                                                      const unsigned char* blocks) {
    auto plan = std::make_unique<OrePlan>();
    plan->x0 = cx * 16;
    plan->z0 = cz * 16;
    // This is a reference, so seeding and drawing move plan->start itself, which ends up at the
    // guessed state after the clay. The plan stays incomplete, and so unusable, until planOres has
    // run.
    Random& random = plan->start;
    seedDecoration(random, seed, cx, cz);
    // Each clay site lies in the chunk itself. Guessed from the raw terrain:
    // a decoration before this one may still flood or drain a site, and
    // the plan is then left unfollowed.
    const ClayFeature clay;
    forEachClaySite(random, plan->x0, plan->z0, [&](int x, int y, int z) {
        // The mask turns world coordinates into chunk ones for negative positions too: a site at x
        // = -20 in the chunk that starts at -32 gives 12.
        const Tile* tile = Tile::tiles[blocks[LevelChunk::cellIndex(x & 15, y, z & 15)]];
        if (tile != nullptr && tile->material == Material::water) clay.passOver(&random);
    });
    return plan;
}

void RandomLevelSource::planOres(OrePlan& plan, BiomeSource* climate) {
    // Drawing from a copy keeps plan.start as it is, since follow compares the level's random with
    // it.
    Random random = plan.start;
    plan.cells.reserve(4096); // a chunk's veins look at some 3,600 tiles
    bool packed = true;
    forEachVein(random, plan.x0, plan.z0, [&](OreFeature& vein, int x, int y, int z) {
        bool byColumn = false;
        // trace stands left of && so that it runs for each vein even after one has failed to pack.
        // Otherwise its draws would be missing and later veins would be traced from the wrong
        // state. A single failure leaves the plan incomplete.
        packed = vein.trace(&random, x, y, z, plan.x0, plan.z0, plan.cells, byColumn) && packed;
        // The size after tracing marks where this vein's cells end; the next vein's begin there.
        plan.veins.push_back({vein.tile, vein.count, plan.cells.size(), byColumn});
    });
    plan.end = random;
    plan.complete = packed;
    if (climate != nullptr) {
        const float* temps = climate->getTemperatureBlock(plan.x0 + 8, plan.z0 + 8, 16, 16);
        std::copy(temps, temps + OrePlan::AREA, plan.temperatures);
        plan.hasTemperatures = true;
    }
}

std::unique_ptr<OrePlan> RandomLevelSource::takeOrePlan(uint32_t key) {
    // A plan is handed out once, and null means there is none, which postProcess and decorateOres
    // both accept.
    std::unique_ptr<OrePlan> plan;
    auto kept = orePlans.find(key);
    if (kept != orePlans.end()) {
        plan = std::move(kept->second);
        orePlans.erase(kept);
    } else if (ahead != nullptr) {
        plan = ahead->takePlan(key);
        dropAheadWhenDone();
    }
    return plan;
}

void RandomLevelSource::dropAheadWhenDone() {
    // Chunks and plans are collected at different times, a plan not until its chunk is decorated,
    // so the batch must outlast its last chunk.
    if (ahead != nullptr && ahead->waiting() == 0 && ahead->plansWaiting() == 0) ahead.reset();
}

void RandomLevelSource::decoratePlants(Biome* biome, int x0, int z0) {
    const float forest = forestNoise->getValue((float)x0 * 0.5f, (float)z0 * 0.5f);
    const float f = forest * 0.125f;
    // With a forest noise of 0 this is 1 or 2: the sum runs from 4 to just under 8 and is divided
    // by 3, then truncated. Both draws are made in biomes that ignore base too, which keeps later
    // draws aligned.
    const int base = (int)((f + random.nextFloat() * 4.0f + 4.0f) / 3.0f);
    int count = random.genrand_int32() % 10u == 0 ? 1 : 0;
    if (biome == Biome::forest) count += base + 2;
    if (biome == Biome::rainForest) count += base + 2;
    if (biome == Biome::seasonalForest) count += base + 1;
    if (biome == Biome::taiga) count += base + 1;
    // Taking 20 off leaves at most -19, so the tree loop does not run at all in these biomes.
    if (biome == Biome::desert) count -= 20;
    if (biome == Biome::tundra) count -= 20;
    if (biome == Biome::plains) count -= 20;
    for (int i = 0; i < count; i++) {
        // The offset of 8 centres the area on the corner where four chunks meet, leaving eight
        // blocks on each side before a plant would reach outside them.
        const int x = x0 + 8 + (int)(random.genrand_int32() & 15u);
        const int z = z0 + 8 + (int)(random.genrand_int32() & 15u);
        const int y = level->getHeightmap(x, z);
        std::unique_ptr<Feature> tree = TreeFeatureChooser::getTreeFeature(biome, &random);
        // The site's draws are already spent, so a missing tree skips this one placing and the
        // loop goes on.
        if (tree == nullptr) continue;
        tree->init(1.0f, 1.0f, 1.0f);
        tree->place(level, &random, x, y, z);
    }

    auto scatter = [this, x0, z0](Feature&& feature) {
        const int x = x0 + 8 + (int)(random.genrand_int32() & 15u);
        const int y = (int)(random.genrand_int32() & 127u);
        const int z = z0 + 8 + (int)(random.genrand_int32() & 15u);
        feature.place(level, &random, x, y, z);
    };
    scatter(FlowerFeature(Tile::flower->id));
    scatter(FlowerFeature(Tile::flower->id));
    // Roses, then the two mushrooms, come with chances of one in 2, 4 and 8. The chance is drawn
    // whether or not the plant follows, but the site is drawn just when it does.
    if ((random.genrand_int32() & 1u) == 0) scatter(FlowerFeature(Tile::rose->id));
    if ((random.genrand_int32() & 3u) == 0) scatter(FlowerFeature(Tile::mushroom1->id));
    if ((random.genrand_int32() & 7u) == 0) scatter(FlowerFeature(Tile::mushroom2->id));
    for (int i = 0; i < 10; i++) scatter(ReedsFeature());
    if (biome == Biome::desert) {
        for (int i = 0; i < 5; i++) scatter(CactusFeature());
    }
}

void RandomLevelSource::decorateSprings(int x0, int z0) {
    for (int i = 0; i < 50; i++) {
        // All draws go into variables first, because their order would not be fixed inside the
        // call. The bound a % 120 + 8 lies between 8 and 127, so y runs from 0 to 126 and low
        // heights are likelier.
        const unsigned x = random.genrand_int32();
        const unsigned a = random.genrand_int32();
        const unsigned b = random.genrand_int32();
        const unsigned z = random.genrand_int32();
        SpringFeature(Tile::water->id)
            .place(level, &random, x0 + 8 + (int)(x & 15u), (int)(b % (a % 120u + 8u)),
                   z0 + 8 + (int)(z & 15u));
    }
    for (int i = 0; i < 20; i++) {
        const unsigned x = random.genrand_int32();
        const unsigned a = random.genrand_int32();
        const unsigned b = random.genrand_int32();
        const unsigned c = random.genrand_int32();
        const unsigned z = random.genrand_int32();
        // One more nested draw than for water pulls lava lower still: the outer bound lies between
        // 8 and 126, so y is at most 125.
        SpringFeature(Tile::lava->id)
            .place(level, &random, x0 + 8 + (int)(x & 15u), (int)(c % (b % (a % 112u + 8u) + 8u)),
                   z0 + 8 + (int)(z & 15u));
    }
}

void RandomLevelSource::coverWithSnow(int x0, int z0, const float* temperatures) {
    const float* temps = temperatures != nullptr
                             ? temperatures
                             : level->getBiomeSource()->getTemperatureBlock(x0 + 8, z0 + 8, 16, 16);
    // Higher ground needs more warmth to stay bare, the top cell most: a
    // column warm enough even there keeps no snow, wherever its ground is.
    const float liftAtTop = liftOf(Level::MAX_Y);
    for (int xi = 0; xi < 16; xi++) {
        for (int zi = 0; zi < 16; zi++) {
            // This test spares warm columns the search for their top block; the exact test with
            // the real height follows below.
            if (temps[xi * 16 + zi] - liftAtTop >= 0.5f) continue;
            const int x = x0 + 8 + xi;
            const int z = z0 + 8 + zi;
            const int y = level->getTopSolidBlock(x, z);
            // At y 96 the lift is 0.15, so a column at temperature 0.6 gets snow there but stays
            // bare at y 64, where the lift is 0. The range check keeps both y and the ground at y
            // - 1 inside the world.
            if (temps[xi * 16 + zi] - liftOf(y) >= 0.5f || y < 1 || y > 127) continue;
            if (!level->isEmptyTile(x, y, z)) continue;
            const Material* ground = level->getMaterial(x, y - 1, z);
            if (ground->blocksMotion() && ground != Material::ice) {
                level->setTile(x, y, z, Tile::topSnow->id, 4);
            }
        }
    }
}

std::vector<Biome::MobSpawnerData> RandomLevelSource::getMobsAt(const MobCategory& category, int x,
                                                                int, int z) {
    // The height is ignored: the list depends on the biome at x and z, and it is empty when there
    // is no biome source or no biome.
    BiomeSource* source = level->getBiomeSource();
    if (source == nullptr) return {};
    Biome* biome = source->getBiome(x, z);
    if (biome == nullptr) return {};
    return biome->getMobs(category);
}
