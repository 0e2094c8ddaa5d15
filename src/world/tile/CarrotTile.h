#pragma once

#include "world/tile/CropTile.h"

// Carrots; a carrot is its own seed.
class CarrotTile : public CropTile {
public:
    explicit CarrotTile(int id);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    Item* getBaseSeed() override;
    int getBasePlantId() override;

    TextureAtlasTextureItem growthTextures;
};
