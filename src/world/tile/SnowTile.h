#pragma once

#include "world/tile/Tile.h"

// The snow block: melts away under bright block light, breaks into four
// snowballs.
class SnowTile : public Tile {
public:
    SnowTile(int id, std::string texture, const Material* material);

    void tick(Level* level, int x, int y, int z, Random* random) override;
    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;
};
