#include "world/level/levelgen/TerrainJob.h"

#include "world/level/biome/BiomeSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/levelgen/OrePlan.h"
#include "world/level/levelgen/RandomLevelSource.h"

TerrainJob::TerrainJob(Level* lvl, int worldSeed, const std::vector<ChunkPos>& wanted,
                       std::vector<LevelChunk*>& out, std::atomic<int>* chunkSlots,
                       std::vector<std::unique_ptr<OrePlan>>& orePlans,
                       std::atomic<int>* orePlanSlots, size_t firstIndex, size_t endIndex)
    : level(lvl), seed(worldSeed), climate(std::make_unique<BiomeSource>(lvl)), positions(wanted),
      made(out), slots(chunkSlots), plans(orePlans), planSlots(orePlanSlots), first(firstIndex),
      end(endIndex) {}

TerrainJob::~TerrainJob() = default;

void TerrainJob::run() {
    size_t i = first;
    if (trySetStatus(JobStatusRunning) == JobStatusRunning) {
        RandomLevelSource shaper(level, seed, climate.get());
        for (; i < end && getStatus() != JobStatusStopped; i++) {
            auto* blocks = new unsigned char[LevelChunk::CELLS];
            shaper.shapeTerrain(positions[i].x, positions[i].z, blocks);
            auto* chunk = new LevelChunk(level, blocks, positions[i].x, positions[i].z);
            chunk->recalcHeightsAndSky();
            // The clay is guessed while the terrain is still this job's own.
            plans[i] = RandomLevelSource::guessOres((uint32_t)seed, positions[i].x,
                                                    positions[i].z, blocks);
            made[i] = chunk;
            // Released with the chunk: whoever sees SHAPED sees the chunk.
            slots[i].store(SHAPED, std::memory_order_release);
            slots[i].notify_all();
        }
        // The veins need no tile, only the guessed random: they are worked
        // out after the share's terrain, which the preparing thread waits for.
        for (size_t p = first; p < i && getStatus() != JobStatusStopped; p++) {
            if (planSlots[p].load(std::memory_order_acquire) != PLANNING) continue;
            RandomLevelSource::planOres(*plans[p]);
            int expected = PLANNING;
            planSlots[p].compare_exchange_strong(expected, PLANNED, std::memory_order_acq_rel);
        }
        trySetStatus(JobStatusDone);
    }
    // What a stopped job did not shape is left to requests, so nobody waits
    // for a chunk that will not come.
    for (; i < end; i++) {
        slots[i].store(LEFT, std::memory_order_release);
        slots[i].notify_all();
    }
}

void TerrainJob::stop() { trySetStatus(JobStatusStopped); }
