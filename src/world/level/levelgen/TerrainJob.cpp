#include "world/level/levelgen/TerrainJob.h"

#include <algorithm>

#include "world/level/biome/BiomeSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/levelgen/OrePlan.h"
#include "world/level/levelgen/RandomLevelSource.h"

TerrainJob::TerrainJob(Level* lvl, int worldSeed, const std::vector<ChunkPos>& wanted,
                       std::vector<LevelChunk*>& out, std::atomic<int>* chunkSlots,
                       std::vector<std::unique_ptr<OrePlan>>& orePlans,
                       std::atomic<int>* orePlanSlots, std::atomic<size_t>* runs)
    : level(lvl), seed(worldSeed), climate(std::make_unique<BiomeSource>(lvl)), positions(wanted),
      made(out), slots(chunkSlots), plans(orePlans), planSlots(orePlanSlots), nextRun(runs) {}

TerrainJob::~TerrainJob() = default;

void TerrainJob::run() {
    const size_t count = positions.size();
    // The next run of the batch nobody has taken yet, as [begin, end).
    auto takeRun = [this, count](size_t& begin, size_t& end) {
        begin = nextRun->fetch_add(1, std::memory_order_relaxed) * RUN;
        end = std::min(begin + RUN, count);
        return begin < count;
    };
    size_t begin = 0, end = 0;
    if (trySetStatus(JobStatusRunning) == JobStatusRunning) {
        RandomLevelSource shaper(level, seed, climate.get());
        while (getStatus() != JobStatusStopped && takeRun(begin, end)) {
            for (size_t i = begin; i < end; i++) {
                if (getStatus() == JobStatusStopped) {
                    leave(i, end);
                    break;
                }
                auto* blocks = new unsigned char[LevelChunk::CELLS];
                shaper.shapeTerrain(positions[i].x, positions[i].z, blocks);
                auto* chunk = new LevelChunk(level, blocks, positions[i].x, positions[i].z);
                chunk->recalcHeightsAndSky();
                chunk->findDarkColumns();
                // The clay is guessed while the terrain is still this job's own.
                plans[i] = RandomLevelSource::guessOres((uint32_t)seed, positions[i].x,
                                                        positions[i].z, blocks);
                made[i] = chunk;
                // Released with the chunk: whoever sees SHAPED sees the chunk.
                slots[i].store(SHAPED, std::memory_order_release);
                slots[i].notify_all();
            }
            // The veins need no tile, only the guessed random: they are
            // worked out once the run's terrain, which the preparing thread
            // waits for, is out.
            for (size_t i = begin; i < end && getStatus() != JobStatusStopped; i++) {
                if (planSlots[i].load(std::memory_order_acquire) != PLANNING) continue;
                RandomLevelSource::planOres(*plans[i], climate.get());
                int expected = PLANNING;
                planSlots[i].compare_exchange_strong(expected, PLANNED, std::memory_order_acq_rel);
            }
        }
        trySetStatus(JobStatusDone);
    }
    // What a stopped job did not shape is left to requests, so nobody waits
    // for a chunk that will not come.
    while (takeRun(begin, end)) leave(begin, end);
}

void TerrainJob::leave(size_t begin, size_t end) {
    for (size_t i = begin; i < end; i++) {
        slots[i].store(LEFT, std::memory_order_release);
        slots[i].notify_all();
    }
}

void TerrainJob::stop() { trySetStatus(JobStatusStopped); }
