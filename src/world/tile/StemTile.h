#pragma once

#include "world/tile/Bush.h"

// A melon or pumpkin stem: grows like a crop and, when mature, places its
// fruit beside it.
class StemTile : public Bush {
public:
    StemTile(int id, Tile* fruit);

    int getRenderShape() override;
    void updateShape(LevelSource* source, int x, int y, int z) override;
    void updateDefaultShape() override;
    using Tile::getTexture;
    using Tile::getColor;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    int getResource(int data, Random* random) override;
    int getResourceCount(Random* random) override;
    int getColor(int data) override;
    int getColor(LevelSource* source, int x, int y, int z) override;
    bool mayPlaceOn(int tileId) override;
    bool onFertilized(Level* level, int x, int y, int z) override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    using Tile::spawnResources;
    void spawnResources(Level* level, int x, int y, int z, int data, float chance) override;

    const TextureUVCoordinateSet& getConnectedTexture() const { return connectedTexture; }
    // The side the mature stem bends to: 0 -x, 1 +x, 2 -z, 3 +z, -1 none.
    int getConnectDir(LevelSource* source, int x, int y, int z);

    Tile* fruit;
    TextureUVCoordinateSet connectedTexture;
    TextureUVCoordinateSet stemTexture;
};
