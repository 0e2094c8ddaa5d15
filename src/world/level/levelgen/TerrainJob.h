#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "math/ChunkPos.h"
#include "util/Job.h"

class BiomeSource;
class Level;
class LevelChunk;
class OrePlan;

// Raw terrain for new chunks of a batch, on a pool worker. The jobs of a
// batch take runs of RUN neighbouring chunks in the batch's order, so the
// first chunks asked for come out first. The job has its own generator and
// climate, made from the level's seed (the climate on the thread that makes
// the job), so it shares nothing that changes with the other jobs or the
// preparing thread; each chunk's terrain depends only on the seed and its
// position.
class TerrainJob : public Job {
public:
    // What a chunk's slot holds: still being shaped, shaped (its chunk is in
    // made), or left to be shaped on request because its share never ran.
    enum Slot : int { SHAPING = 0, SHAPED = 1, LEFT = 2 };
    // What a chunk's plan slot holds: being planned, planned (its plan is
    // in plans), or given up by the preparing thread.
    enum PlanSlot : int { PLANNING = 0, PLANNED = 1, GIVEN_UP = 2 };

    // Neighbours along a run share noise columns.
    static constexpr size_t RUN = 4;

    // made[i] receives chunk positions[i] with its raw terrain, heights and
    // sky light from the top, for every i of the runs the job takes from
    // nextRun; slots[i] then turns SHAPED (or LEFT) and its waiters are
    // woken. With its run shaped, plans[i] receives the plan of the chunk's
    // ore veins and planSlots[i] turns PLANNED, unless it was given up.
    TerrainJob(Level* level, int seed, const std::vector<ChunkPos>& positions,
               std::vector<LevelChunk*>& made, std::atomic<int>* slots,
               std::vector<std::unique_ptr<OrePlan>>& plans, std::atomic<int>* planSlots,
               std::atomic<size_t>* nextRun);
    ~TerrainJob() override;

    void run() override;
    void stop() override;
    void finish() override {}

private:
    // Marks chunks [begin, end) as left to their requests.
    void leave(size_t begin, size_t end);

    Level* level;
    int seed;
    std::unique_ptr<BiomeSource> climate;
    const std::vector<ChunkPos>& positions;
    std::vector<LevelChunk*>& made;
    std::atomic<int>* slots;
    std::vector<std::unique_ptr<OrePlan>>& plans;
    std::atomic<int>* planSlots;
    std::atomic<size_t>* nextRun;
};
