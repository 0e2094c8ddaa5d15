#pragma once

#include "world/tile/Tile.h"

// A tile that is never drawn but still collides and can be picked.
class InvisibleTile : public Tile {
public:
    InvisibleTile(int id, std::string texture, const Material* material);

    int getRenderShape() override;
};
