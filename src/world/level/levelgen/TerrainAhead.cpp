/*
 * Tracks each chunk of a batch by one index, shared by the result vectors and by the atomic slots
 * through which the jobs report progress. start sets all of this up before it queues a job; take
 * then blocks on a chunk's slot, while takePlan settles a plan's slot without waiting. The key
 * maps are never given to the jobs, so they need no lock.
 */
#include "world/level/levelgen/TerrainAhead.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "util/ThreadCollection.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/levelgen/OrePlan.h"
#include "world/level/levelgen/TerrainJob.h"

TerrainAhead::TerrainAhead() = default;

TerrainAhead::~TerrainAhead() {
    // Running shares end before the chunks they write go; a share still
    // queued is dropped unrun.
    for (const std::shared_ptr<TerrainJob>& job : jobs) job->stop();
    join();
    // A chunk already taken has left slotOf and belongs to its caller, so only the rest are freed
    // here.
    for (const auto& [key, i] : slotOf) {
        if (made[i] != nullptr) {
            made[i]->deleteBlockData();
            delete made[i];
        }
    }
}

bool TerrainAhead::start(Level* level, int seed, const std::vector<ChunkPos>& wanted,
                         const std::vector<uint32_t>& keys, unsigned threads) {
    const size_t workers = std::min<size_t>(threads, wanted.size());
    if (workers < 1) return false;
    try {
        pool = std::make_unique<ThreadCollection>((unsigned)workers);
    } catch (const std::system_error& e) {
        // Without workers every chunk is shaped on request, as on one core.
        std::printf("could not start the terrain workers: %s\n", e.what());
        return false;
    }
    chunks = wanted;
    // The jobs keep references to these vectors and raw pointers to the slot arrays, so everything
    // must have its final size before the first job is queued.
    made.assign(chunks.size(), nullptr);
    slots = std::make_unique<std::atomic<int>[]>(chunks.size());
    plans.resize(chunks.size());
    planSlots = std::make_unique<std::atomic<int>[]>(chunks.size());
    for (size_t i = 0; i < chunks.size(); i++) {
        slots[i].store(TerrainJob::SHAPING, std::memory_order_relaxed);
        planSlots[i].store(TerrainJob::PLANNING, std::memory_order_relaxed);
        slotOf[keys[i]] = i;
        planOf[keys[i]] = i;
    }
    for (size_t w = 0; w < workers; w++) {
        jobs.push_back(std::make_shared<TerrainJob>(level, seed, chunks, made, slots.get(), plans,
                                                    planSlots.get(), &nextRun));
        Job::addToThreadCollection(jobs.back(), *pool);
    }
    return true;
}

LevelChunk* TerrainAhead::take(uint32_t key) {
    const auto found = slotOf.find(key);
    const size_t i = found->second;
    slotOf.erase(found);
    int slot;
    // The acquire load pairs with the worker's release store, so made[i] can be read once SHAPED
    // is seen.
    while ((slot = slots[i].load(std::memory_order_acquire)) == TerrainJob::SHAPING) {
        slots[i].wait(TerrainJob::SHAPING, std::memory_order_acquire);
    }
    return slot == TerrainJob::SHAPED ? made[i] : nullptr;
}

std::unique_ptr<OrePlan> TerrainAhead::takePlan(uint32_t key) {
    const auto found = planOf.find(key);
    if (found == planOf.end()) return nullptr;
    const size_t i = found->second;
    planOf.erase(found);
    // A failed exchange writes the slot's real value into expected, which the check below relies
    // on. A plan given up stays in plans, as its worker may still be writing to it.
    int expected = TerrainJob::PLANNING;
    // A plan still being made is given up, and its worker skips it if it
    // has not started it yet.
    if (planSlots[i].compare_exchange_strong(expected, TerrainJob::GIVEN_UP,
                                             std::memory_order_acq_rel)) {
        return nullptr;
    }
    if (expected != TerrainJob::PLANNED) return nullptr;
    return std::move(plans[i]);
}

void TerrainAhead::join() {
    pool.reset();
    jobs.clear();
}
