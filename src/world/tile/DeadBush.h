#pragma once

#include "world/tile/Bush.h"

// The dead shrub on sand; only shears bring it home.
class DeadBush : public Bush {
public:
    DeadBush(int id, const std::string& texture);

    bool mayPlaceOn(int tileId) override;
    int getResource(int data, Random* random) override;
    void playerDestroy(Level* level, Player* player, int x, int y, int z, int data) override;
};
