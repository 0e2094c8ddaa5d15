/*
 * Declares planks that keep their wood type when dropped, since the data passes unchanged to the
 * item.
 */
#pragma once

#include "world/tile/Tile.h"

// Planks: the data is the wood type.
class WoodTile : public Tile {
public:
    explicit WoodTile(int id);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    std::string getTypeDescriptionId(int data) override;
    int getSpawnResourcesAuxValue(int data) override;

    TextureAtlasTextureItem planks;
};
