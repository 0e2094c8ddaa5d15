#pragma once

#include "world/level/levelgen/feature/Feature.h"

// Cactus columns of 1 to 3 on sand.
class CactusFeature : public Feature {
public:
    CactusFeature();

    bool place(Level* level, Random* random, int x, int y, int z) override;
};
