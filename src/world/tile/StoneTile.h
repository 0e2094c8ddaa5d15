/*
 * Declares a tile with a fixed drop; the shorter constructor uses Material::stone.
 */
#pragma once

#include "world/tile/Tile.h"

// Stone: breaks into cobblestone.
class StoneTile : public Tile {
public:
    StoneTile(int id, const std::string& texture);
    StoneTile(int id, const std::string& texture, const Material* material);

    int getResource(int data, Random* random) override;
};
