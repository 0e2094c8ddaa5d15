/*
 * Gives each caller a new lattice source bound to this dimension's level.
 */
#include "support/LatticeDimension.h"

#include "world/level/levelgen/PerformanceTestChunkSource.h"

std::unique_ptr<ChunkSource> LatticeDimension::createRandomLevelSource() {
    return std::make_unique<PerformanceTestChunkSource>(level);
}
