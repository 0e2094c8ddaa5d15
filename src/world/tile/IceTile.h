#pragma once

#include "world/tile/Tile.h"

// Ice: slippery, melts into still water under bright block light, leaves
// water when broken over something.
class IceTile : public Tile {
public:
    IceTile(int id, std::string texture, const Material* material);

    void tick(Level* level, int x, int y, int z, Random* random) override;
    int getResourceCount(Random* random) override;
    void playerDestroy(Level* level, Player* player, int x, int y, int z, int data) override;
};
