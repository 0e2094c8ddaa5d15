#pragma once

#include "world/level/levelgen/feature/Feature.h"

// The round tree: a trunk of 4 to 6 tiles under a cap of leaves that is
// two wide below and one wide on top.
class TreeFeature : public Feature {
public:
    TreeFeature(bool doUpdate, int trunkType);

    bool place(Level* level, Random* random, int x, int y, int z) override;

    // The round tree's shape for any height and wood data; the birch uses
    // it too.
    static bool placeRound(Feature& feature, Level* level, Random* random, int x, int y, int z,
                           int height, int leafData, int trunkData);
    // Grass or dirt under (x, y, z).
    static bool standsOnSoil(Level* level, int x, int y, int z);

    int trunkType;
};
