#pragma once

#include "world/level/levelgen/feature/Feature.h"

// A vein of overlapping spheres along a short line, 2 to 4 tiles above the
// given height; it replaces rock only.
class OreFeature : public Feature {
public:
    OreFeature(int tile, int count);

    bool place(Level* level, Random* random, int x, int y, int z) override;

    int tile;
    int count;
};
