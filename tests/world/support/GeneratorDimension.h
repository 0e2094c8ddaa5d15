/*
 * Gives a level its terrain generator, built from that level's own seed.
 */
#pragma once

#include <memory>

#include "world/level/Level.h"
#include "world/level/dimension/NormalDayCycleDimension.h"
#include "world/level/levelgen/RandomLevelSource.h"

namespace testworld {

// The day-cycle world kind over the real terrain generator.
class GeneratorDimension : public NormalDayCycleDimension {
public:
    explicit GeneratorDimension(bool spawnMobs = false) : spawnMobs(spawnMobs) {}
    std::unique_ptr<ChunkSource> createRandomLevelSource() override {
        // The cast narrows the seed to int, so long seeds differing only in the upper bits reach
        // the generator as the same number.
        return std::make_unique<RandomLevelSource>(level, (int)level->getSeed(), 1,
                                                   spawnMobs && !level->isClientSide);
    }
    bool spawnMobs;
};

} // namespace testworld
