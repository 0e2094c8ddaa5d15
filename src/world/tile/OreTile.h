#pragma once

#include "world/tile/Tile.h"

// An ore: coal, diamond and lapis break into their items, the others into
// themselves.
class OreTile : public Tile {
public:
    OreTile(int id, const std::string& texture);

    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;
    int getSpawnResourcesAuxValue(int data) override;

private:
    bool isLapis() const { return Tile::lapisOre == this; }
};
