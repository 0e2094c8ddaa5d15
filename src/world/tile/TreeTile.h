#pragma once

#include "world/tile/RotatedPillarTile.h"

// The log: a pillar whose pictures depend on the wood type in data bits 0-1.
// Removing it tells the leaves around to check for a trunk.
class TreeTile : public RotatedPillarTile {
public:
    explicit TreeTile(int id);

    const TextureUVCoordinateSet& getDirTexture(int dir, int data) override;
    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;
    int getSpawnResourcesAuxValue(int data) override;
    std::string getTypeDescriptionId(int data) override;
    void onRemove(Level* level, int x, int y, int z) override;

    // Sets 0..7 of the "log" entry.
    TextureUVCoordinateSet textures[8];
};
