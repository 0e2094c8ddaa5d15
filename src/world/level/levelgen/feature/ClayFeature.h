#pragma once

#include "world/level/levelgen/feature/Feature.h"

// A patch of clay in the sand under water, shaped as an ore vein of 32.
class ClayFeature : public Feature {
public:
    ClayFeature();

    bool place(Level* level, Random* random, int x, int y, int z) override;
    // Takes the draws a patch takes once it finds water, without a tile.
    void passOver(Random* random) const;

    int tile;
    int count = 32;
};
