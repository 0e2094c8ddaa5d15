#pragma once

#include "world/tile/HeavyTile.h"

// Gravel: a heavy tile that drops flint one time in ten.
class GravelTile : public HeavyTile {
public:
    GravelTile(int id, const std::string& texture);

    int getResource(int data, Random* random) override;
};
