#pragma once

#include "world/tile/Bush.h"

// A flower; bone meal sows flowers of its kind around it.
class FlowerTile : public Bush {
public:
    FlowerTile(int id, const std::string& texture);

    bool onFertilized(Level* level, int x, int y, int z) override;
    bool _randomWalk(Level* level, int& x, int& y, int& z, int steps);
};
