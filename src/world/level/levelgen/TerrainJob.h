#pragma once

#include <latch>
#include <vector>

#include "math/ChunkPos.h"
#include "util/Job.h"

class Level;
class LevelChunk;

// Raw terrain for a share of a new world's chunks, on a pool worker. The
// job makes its own generator and climate from the level's seed, so it
// shares nothing that changes with the other jobs or the preparing thread;
// each chunk's terrain depends only on the seed and its position.
class TerrainJob : public Job {
public:
    // made[i] receives chunk positions[i] with its raw terrain, heights and
    // sky light from the top, for every i of the job's share [first, end);
    // done counts down once at the end.
    TerrainJob(Level* level, int seed, const std::vector<ChunkPos>& positions,
               std::vector<LevelChunk*>& made, size_t first, size_t end, std::latch& done);

    void run() override;
    void stop() override;
    void finish() override {}

private:
    Level* level;
    int seed;
    const std::vector<ChunkPos>& positions;
    std::vector<LevelChunk*>& made;
    size_t first, end;
    std::latch& done;
};
