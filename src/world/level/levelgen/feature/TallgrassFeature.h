#pragma once

#include "world/level/levelgen/feature/Feature.h"

// A scatter of tall grass (or another plant with a data value) on the
// ground below a point.
class TallgrassFeature : public Feature {
public:
    TallgrassFeature(int tile, int data);

    bool place(Level* level, Random* random, int x, int y, int z) override;

    int tile;
    int data;
};
