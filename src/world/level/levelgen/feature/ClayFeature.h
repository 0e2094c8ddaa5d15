#pragma once

#include "world/level/levelgen/feature/Feature.h"

// A patch of clay in the sand under water, shaped as an ore vein of 32.
class ClayFeature : public Feature {
public:
    ClayFeature();

    bool place(Level* level, Random* random, int x, int y, int z) override;

    int tile;
    int count = 32;
};
