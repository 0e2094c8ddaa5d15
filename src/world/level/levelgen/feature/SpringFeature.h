#pragma once

#include "world/level/levelgen/feature/Feature.h"

// A liquid source set into a rock wall with one open side; it starts
// flowing at once.
class SpringFeature : public Feature {
public:
    explicit SpringFeature(int tile);

    bool place(Level* level, Random* random, int x, int y, int z) override;

    int tile;
};
