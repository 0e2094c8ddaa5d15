#pragma once

#include "world/tile/Tile.h"

// A cube whose data picks one of the pictures of one atlas entry.
class MultiTextureTile : public Tile {
public:
    MultiTextureTile(int id, std::string texture, const Material* material);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    int getSpawnResourcesAuxValue(int data) override;

    TextureAtlasTextureItem textures;
    int textureCount;
};
