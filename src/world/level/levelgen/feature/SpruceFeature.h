#pragma once

#include "world/level/levelgen/feature/SmallTree.h"

// A spruce tree, grown from saplings.
class SpruceFeature : public SmallTree {
public:
    explicit SpruceFeature(bool doUpdate) : SmallTree(doUpdate, 1) {}
};
