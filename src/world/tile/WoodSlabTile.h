#pragma once

#include "world/tile/SlabTile.h"

// The wooden half slab and double slab: data bits 0-2 the wood type, bit 3
// the upper half.
class WoodSlabTile : public SlabTile {
public:
    WoodSlabTile(int id, bool fullSize);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    int getResource(int data, Random* random) override;
    int getSpawnResourcesAuxValue(int data) override;
    std::string getTypeDescriptionId(int data) override;

    TextureAtlasTextureItem planks;
};
