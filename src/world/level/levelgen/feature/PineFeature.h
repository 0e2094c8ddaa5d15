#pragma once

#include "world/level/levelgen/feature/Feature.h"

// A pine: a tall trunk with a narrow cone of leaves near its top.
class PineFeature : public Feature {
public:
    PineFeature();

    bool place(Level* level, Random* random, int x, int y, int z) override;
};
