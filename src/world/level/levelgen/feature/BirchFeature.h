#pragma once

#include "world/level/levelgen/feature/SmallTree.h"

// A birch tree, grown from saplings.
class BirchFeature : public SmallTree {
public:
    explicit BirchFeature(bool doUpdate) : SmallTree(doUpdate, 2) {}
};
