/*
 * Adds per-kind textures and drops to SlabTile, which supplies the shape, face culling and
 * placement for both half and double slabs.
 */
#pragma once

#include <string>

#include "world/tile/SlabTile.h"

// The stone slab family. Data & 7 is the kind, an index into SLAB_NAMES.
class StoneSlabTile : public SlabTile {
public:
    StoneSlabTile(int id, bool fullSize);

    const TextureUVCoordinateSet& getTexture(int face) override;
    // Returns a reference to one of the members below, so it is valid only as long as this tile.
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    using Tile::getTexture;
    int getResource(int data, Random* random) override;
    // Goes with the tile chosen by getResource; the two must agree on kind 2.
    int getSpawnResourcesAuxValue(int data) override;

    static const std::string SLAB_NAMES[7];

    TextureUVCoordinateSet stoneTopTexture;
    TextureUVCoordinateSet stoneSideTexture;
    TextureUVCoordinateSet sandTopTexture;
    TextureUVCoordinateSet sandBottomTexture;
    TextureUVCoordinateSet sandSideTexture;
    TextureUVCoordinateSet woodTexture;
    TextureUVCoordinateSet cobbleTexture;
    TextureUVCoordinateSet brickTexture;
    TextureUVCoordinateSet stoneBrickTexture;
    TextureUVCoordinateSet quartzTexture;
};
