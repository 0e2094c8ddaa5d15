/*
 * Declares a plant that packs kind and growth stage into one data value, so setting the stage must
 * preserve the low two bits.
 */
#pragma once

#include "world/tile/Bush.h"

// A sapling: bits 0-1 the tree kind, bit 3 (8) ready to grow.
class Sapling : public Bush {
public:
    Sapling(int id, const std::string& texture);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    int getSpawnResourcesAuxValue(int data) override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    bool onFertilized(Level* level, int x, int y, int z) override;

    // Reads the kind from the level, so the sapling must still stand at the given position.
    void growTree(Level* level, int x, int y, int z, Random* random);

    TextureUVCoordinateSet kindTextures[4];
};
