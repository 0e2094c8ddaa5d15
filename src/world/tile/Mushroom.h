#pragma once

#include "world/tile/Bush.h"

// A mushroom: lives on full opaque cubes in the dark and spreads slowly.
class Mushroom : public Bush {
public:
    Mushroom(int id, const std::string& texture);

    bool mayPlaceOn(int tileId) override;
    bool canSurvive(Level* level, int x, int y, int z) override;
    using Tile::mayPlace;
    bool mayPlace(Level* level, int x, int y, int z, unsigned char face) override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
};
