#pragma once

#include <cstdint>

#include "client/renderer/culling/SectionLinks.h"

// Finds the face links of a section from its cells: every group of joined
// open cells that reaches the section's sides links the faces it reaches.
// Cells are joined through their faces only. The buffers are members, so
// one flood fill serves every rebuild without allocating.
class SectionFloodFill {
public:
    static constexpr int SIDE = 16;
    static constexpr int CELLS = SIDE * SIDE * SIDE;
    // The index of a cell, y innermost, then z, then x.
    static constexpr int index(int x, int y, int z) { return (x * SIDE + z) * SIDE + y; }

    // solid[index(x, y, z)] is non-zero for an opaque cube.
    SectionLinks fill(const uint8_t* solid);

private:
    uint8_t seen[CELLS] = {};
    uint16_t queue[CELLS] = {};
};
