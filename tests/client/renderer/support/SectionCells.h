#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "client/renderer/culling/SectionFloodFill.h"

namespace levelrender {

// A section's opaque flags in the flood fill's order, made by a rule: true
// for an opaque cube at (x, y, z).
inline std::vector<uint8_t> sectionCells(const std::function<bool(int, int, int)>& opaque) {
    constexpr int S = SectionFloodFill::SIDE;
    std::vector<uint8_t> c(SectionFloodFill::CELLS);
    for (int x = 0; x < S; ++x)
        for (int y = 0; y < S; ++y)
            for (int z = 0; z < S; ++z) c[SectionFloodFill::index(x, y, z)] = opaque(x, y, z) ? 1 : 0;
    return c;
}

} // namespace levelrender
