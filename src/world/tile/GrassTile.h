#pragma once

#include "world/tile/Tile.h"

// Grass: spreads onto lit dirt, dies in the dark; bone meal sows plants.
class GrassTile : public Tile {
public:
    explicit GrassTile(int id);

    using Tile::getTexture;
    using Tile::getColor;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    const TextureUVCoordinateSet& getTexture(LevelSource* source, int x, int y, int z,
                                             int face) override;
    const TextureUVCoordinateSet& getCarriedTexture(int face, int data) override;
    int getColor(int data) override;
    int getColor(LevelSource* source, int x, int y, int z) override;
    int getResource(int data, Random* random) override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    bool onFertilized(Level* level, int x, int y, int z) override;

    // steps / 16 random steps over grass; false when a step leaves grass or
    // lands in a solid-blocking cell.
    bool _randomWalk(Level* level, int& x, int& y, int& z, int steps);

    TextureUVCoordinateSet bottomTexture;
    TextureUVCoordinateSet topTexture;
    TextureUVCoordinateSet sideTexture;
    TextureUVCoordinateSet snowySideTexture;
    TextureUVCoordinateSet carriedTopTexture;
};
