#pragma once

#include "world/level/levelgen/feature/Feature.h"

// A spruce: a bare trunk foot under rings of leaves that widen and narrow.
class SpruceFeature : public Feature {
public:
    explicit SpruceFeature(bool doUpdate);

    bool place(Level* level, Random* random, int x, int y, int z) override;
};
