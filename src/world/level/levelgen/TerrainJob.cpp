#include "world/level/levelgen/TerrainJob.h"

#include "world/level/biome/BiomeSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/levelgen/RandomLevelSource.h"

TerrainJob::TerrainJob(Level* lvl, int worldSeed, const std::vector<ChunkPos>& wanted,
                       std::vector<LevelChunk*>& out, size_t firstIndex, size_t endIndex,
                       std::latch& finished)
    : level(lvl), seed(worldSeed), positions(wanted), made(out), first(firstIndex), end(endIndex),
      done(finished) {}

void TerrainJob::run() {
    if (trySetStatus(JobStatusRunning) == JobStatusRunning) {
        BiomeSource climate(level);
        RandomLevelSource shaper(level, seed, &climate);
        for (size_t i = first; i < end; i++) {
            auto* blocks = new unsigned char[LevelChunk::CELLS];
            shaper.shapeTerrain(positions[i].x, positions[i].z, blocks);
            auto* chunk = new LevelChunk(level, blocks, positions[i].x, positions[i].z);
            chunk->recalcHeightsAndSky();
            made[i] = chunk;
        }
        trySetStatus(JobStatusDone);
    }
    // Counted down even when stopped, so the preparing thread never waits
    // for a share that will not come.
    done.count_down();
}

void TerrainJob::stop() { trySetStatus(JobStatusStopped); }
