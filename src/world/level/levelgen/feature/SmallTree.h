#pragma once

#include "world/level/levelgen/feature/Feature.h"

// A plain tree: a trunk on grass or dirt with a cap of leaves. The tree
// kinds share it until the terrain generator gives each its own shape.
class SmallTree : public Feature {
public:
    SmallTree(bool doUpdate, int woodType);

    bool place(Level* level, Random* random, int x, int y, int z) override;

    static constexpr int TRUNK = 5;

private:
    int woodType;
};
