#pragma once

#include "world/tile/Tile.h"

// Glowstone: breaks into two to four dust.
class LightGemTile : public Tile {
public:
    LightGemTile(int id, std::string texture, const Material* material);

    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;
};
