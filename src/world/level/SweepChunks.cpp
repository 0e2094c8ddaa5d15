/*
 * Works out a column's answer afresh once the write count has moved; stamping count plus one keeps
 * untouched entries, stamped 0, from matching.
 */
#include "world/level/SweepChunks.h"

#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"

LevelChunk* SweepChunks::refresh(Level& level, uint64_t writes, int x, int z, Answer& answer) {
    answer.stamp = writes + 1;
    answer.chunk = nullptr;
    if (level.hasChunksAt(x, 0, z, 1)) {
        LevelChunk* c = level.getChunkAt(x, z);
        if (c != nullptr && !c->isEmpty()) answer.chunk = c;
    }
    return answer.chunk;
}
