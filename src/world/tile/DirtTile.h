#pragma once

#include "world/tile/Tile.h"

// Dirt: a plain cube whose faces are turned per position.
class DirtTile : public Tile {
public:
    DirtTile(int id, std::string texture, const Material* material);
};
