#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "math/ChunkPos.h"

class Level;
class LevelChunk;
class OrePlan;
class TerrainJob;
class ThreadCollection;

// A batch of new chunks whose raw terrain is being shaped on pool workers
// while the preparing thread goes on: each chunk is handed over when it is
// asked for, waiting for its worker if need be. The workers take short runs
// of neighbouring chunks in the batch's order (neighbours share noise
// columns), so the first chunks asked for are the first ready.
// Once its run is shaped, a worker plans the ore veins of the run's
// decorations; a plan is handed over only if it is ready when asked for.
class TerrainAhead {
public:
    TerrainAhead();
    ~TerrainAhead();
    TerrainAhead(const TerrainAhead&) = delete;
    TerrainAhead& operator=(const TerrainAhead&) = delete;

    // Starts shaping `chunks` (keyed by `keys`) on up to `threads` workers;
    // false, with nothing started, when the workers cannot start.
    bool start(Level* level, int seed, const std::vector<ChunkPos>& chunks,
               const std::vector<uint32_t>& keys, unsigned threads);
    // Whether the chunk of this key is in the batch and not yet taken.
    bool has(uint32_t key) const { return slotOf.count(key) != 0; }
    // The chunk of this key once it is shaped (the caller owns it), or null
    // when its share never ran and it is left to be shaped on request.
    // Only for a key the batch has.
    LevelChunk* take(uint32_t key);
    size_t waiting() const { return slotOf.size(); }
    // The vein plan of the chunk of this key if it is ready, else null (and
    // it is never handed over later).
    std::unique_ptr<OrePlan> takePlan(uint32_t key);
    // Plans neither handed over nor given up yet.
    size_t plansWaiting() const { return planOf.size(); }

private:
    void join();

    std::vector<ChunkPos> chunks;
    std::vector<LevelChunk*> made;
    std::unique_ptr<std::atomic<int>[]> slots;
    std::map<uint32_t, size_t> slotOf; // the chunks not yet taken
    std::vector<std::unique_ptr<OrePlan>> plans;
    std::unique_ptr<std::atomic<int>[]> planSlots;
    std::map<uint32_t, size_t> planOf; // the plans not yet taken or given up
    std::atomic<size_t> nextRun{0};     // the next run of chunks no job has taken
    std::vector<std::shared_ptr<TerrainJob>> jobs;
    std::unique_ptr<ThreadCollection> pool;
};
