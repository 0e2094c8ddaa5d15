#pragma once

#include "world/tile/MultiTextureTile.h"

// Sandstone: variant sides, its own top and bottom.
class SandStoneTile : public MultiTextureTile {
public:
    SandStoneTile(int id, const std::string& texture);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;

    TextureUVCoordinateSet topTexture;
    TextureUVCoordinateSet bottomTexture;
};
