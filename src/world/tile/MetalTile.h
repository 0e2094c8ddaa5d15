#pragma once

#include "world/tile/Tile.h"

// A block of metal or gems: one texture on every face.
class MetalTile : public Tile {
public:
    MetalTile(int id, const std::string& texture);

    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face) override;
};
