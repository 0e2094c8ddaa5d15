#pragma once

#include "world/level/levelgen/feature/Feature.h"

// A scatter of one plant kind (flowers, roses, mushrooms) around a point.
class FlowerFeature : public Feature {
public:
    explicit FlowerFeature(int tile);

    bool place(Level* level, Random* random, int x, int y, int z) override;

    int tile;
};
