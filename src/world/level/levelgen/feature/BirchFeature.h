#pragma once

#include "world/level/levelgen/feature/Feature.h"

// The round tree in birch wood, one tile taller.
class BirchFeature : public Feature {
public:
    explicit BirchFeature(bool doUpdate);

    bool place(Level* level, Random* random, int x, int y, int z) override;
};
