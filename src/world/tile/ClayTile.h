#pragma once

#include "world/tile/Tile.h"

// Clay: breaks into four clay balls.
class ClayTile : public Tile {
public:
    ClayTile(int id, std::string texture, const Material* material);

    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;
};
