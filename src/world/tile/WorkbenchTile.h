#pragma once

#include "world/tile/Tile.h"

// The crafting table, which opens the crafting screen.
class WorkbenchTile : public Tile {
public:
    explicit WorkbenchTile(int id);

    const TextureUVCoordinateSet& getTexture(int face) override;
    using Tile::getTexture;
    bool use(Level* level, int x, int y, int z, Player* player) override;

    TextureUVCoordinateSet bottomTexture, topTexture, xTexture, zTexture;
};
