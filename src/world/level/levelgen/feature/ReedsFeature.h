#pragma once

#include "world/level/levelgen/feature/Feature.h"

// Reed columns of 2 to 4 beside water.
class ReedsFeature : public Feature {
public:
    ReedsFeature();

    bool place(Level* level, Random* random, int x, int y, int z) override;
};
