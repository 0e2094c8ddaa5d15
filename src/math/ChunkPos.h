#pragma once

#include <cstdint>

// A chunk column: the key of the level's ordered set of chunks to tick.
class ChunkPos {
public:
    ChunkPos() = default;
    ChunkPos(int x, int z) : x(x), z(z) {}

    // Bit 31 is the sign of x, bits 16-30 its low 15 bits, bit 15 the sign of
    // z and bits 0-14 its low 15 bits. Positions that agree in sign and in
    // their low 15 bits share a key; the world's chunk coordinates never do.
    int32_t key() const;

    // Compares the keys as signed numbers: a negative x sorts first, a
    // negative z after every non-negative z with the same x.
    bool operator<(const ChunkPos& other) const { return key() < other.key(); }

    int x = 0, z = 0;
};
