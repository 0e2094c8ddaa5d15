#pragma once

#include "world/tile/Tile.h"

// The stonecutter bench, which opens the stonecutting screen.
class StonecutterTile : public Tile {
public:
    explicit StonecutterTile(int id);

    const TextureUVCoordinateSet& getTexture(int face) override;
    using Tile::getTexture;
    bool use(Level* level, int x, int y, int z, Player* player) override;

    TextureUVCoordinateSet zTexture, xTexture, topTexture, bottomTexture;
};
