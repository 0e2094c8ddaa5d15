#pragma once

#include <cstdint>

class Level;
class LevelChunk;

// The chunk a light sweep reads a column from: the column's own chunk when
// it is not empty and every chunk within a tile of the column is present,
// else none (the column is skipped). The answer depends only on which
// chunks are present, and every chunk that comes in is counted among the
// level's tile writes, so answers are kept while that count stands still:
// the boxes of one light run, which write no tile, share them.
class SweepChunks {
public:
    // `writes` is the level's tile-write count now.
    LevelChunk* at(Level& level, uint64_t writes, int x, int z) {
        // Past the world's edge the level answers with its empty chunk.
        if ((unsigned)(x | z) >= (unsigned)(SIDE * 16)) return nullptr;
        Answer& answer =
            answers[(x >> 4) << 8 | (z >> 4) << 4 | PLACE[x & 15] << 2 | PLACE[z & 15]];
        return answer.stamp == writes + 1 ? answer.chunk : refresh(level, writes, x, z, answer);
    }

private:
    static constexpr int SIDE = 16;
    // Where a column lies in its chunk along one axis (first, inside or
    // last), which decides the chunks beside it that must be present.
    static constexpr uint8_t PLACE[16] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};

    struct Answer {
        uint64_t stamp = 0; // the tile-write count it holds for, plus one
        LevelChunk* chunk = nullptr;
    };
    LevelChunk* refresh(Level& level, uint64_t writes, int x, int z, Answer& answer);

    // Sixteen places per chunk, nine of them used: (x place, z place).
    Answer answers[SIDE * SIDE * 16];
};
