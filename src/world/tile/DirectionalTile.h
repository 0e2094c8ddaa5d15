#pragma once

#include "world/tile/Tile.h"

// A tile whose data value names a direction; beds and pumpkins build on it.
class DirectionalTile : public Tile {
public:
    DirectionalTile(int id, const Material* material);
};
