#pragma once

#include "world/level/levelgen/feature/SmallTree.h"

// An oak tree (variant 0), grown from saplings.
class TreeFeature : public SmallTree {
public:
    TreeFeature(bool doUpdate, int /*variant*/) : SmallTree(doUpdate, 0) {}
};
