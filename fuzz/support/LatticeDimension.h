#pragma once

#include <memory>

#include "world/level/dimension/Dimension.h"

// A world kind whose chunks come from the cheap lattice source instead of
// the terrain generator, so that a reader that touches chunks stays fast.
class LatticeDimension : public Dimension {
public:
    std::unique_ptr<ChunkSource> createRandomLevelSource() override;
};
