#pragma once

#include "world/tile/Tile.h"

// Wool: the data value is the colour, kept on the dropped stack.
class ClothTile : public Tile {
public:
    explicit ClothTile(int id);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    int getSpawnResourcesAuxValue(int data) override;

    TextureAtlasTextureItem woolTextures;
};
