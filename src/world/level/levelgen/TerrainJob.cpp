#include "world/level/levelgen/TerrainJob.h"

#include "world/level/biome/BiomeSource.h"
#include "world/level/levelgen/RandomLevelSource.h"

TerrainJob::TerrainJob(Level* lvl, int worldSeed, const std::vector<ChunkPos>& positions,
                       const std::vector<unsigned char*>& out, size_t firstIndex,
                       size_t endIndex, std::latch& finished)
    : level(lvl), seed(worldSeed), chunks(positions), blocks(out), first(firstIndex),
      end(endIndex), done(finished) {}

void TerrainJob::run() {
    if (trySetStatus(JobStatusRunning) == JobStatusRunning) {
        BiomeSource climate(level);
        RandomLevelSource shaper(level, seed, &climate);
        for (size_t i = first; i < end; i++) {
            shaper.shapeTerrain(chunks[i].x, chunks[i].z, blocks[i]);
        }
        trySetStatus(JobStatusDone);
    }
    // Counted down even when stopped, so the preparing thread never waits
    // for a share that will not come.
    done.count_down();
}

void TerrainJob::stop() { trySetStatus(JobStatusStopped); }
