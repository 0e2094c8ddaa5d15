/*
 * Declares a plant of two kinds on top of Bush, with its own textures, tint and drops.
 */
#pragma once

#include "world/tile/Bush.h"

// Tall grass (data 1) and fern (data 2); replaced by whatever is placed on it.
class TallGrass : public Bush {
public:
    TallGrass(int id, const std::string& texture);

    using Tile::getTexture;
    using Tile::getColor;
    using Tile::getDescriptionId;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    // Uses the carried textures for data 1 and 2, and the same fallback as getTexture otherwise.
    const TextureUVCoordinateSet& getCarriedTexture(int face, int data) override;
    int getColor(int data) override;
    int getColor(LevelSource* source, int x, int y, int z) override;
    // Gives a seed id or -1, by chance; the data plays no part.
    int getResource(int data, Random* random) override;
    std::string getDescriptionId(const ItemInstance* stack) override;
    void playerDestroy(Level* level, Player* player, int x, int y, int z, int data) override;

    TextureUVCoordinateSet grassTexture;
    TextureUVCoordinateSet carriedGrassTexture;
    TextureUVCoordinateSet fernTexture;
    TextureUVCoordinateSet carriedFernTexture;
};
