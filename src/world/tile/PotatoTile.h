#pragma once

#include "world/tile/CropTile.h"

// Potatoes; a potato is its own seed.
class PotatoTile : public CropTile {
public:
    explicit PotatoTile(int id);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    Item* getBaseSeed() override;
    int getBasePlantId() override;

    TextureAtlasTextureItem growthTextures;
};
