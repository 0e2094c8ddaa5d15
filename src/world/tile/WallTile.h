#pragma once

#include "world/tile/Tile.h"

// A wall post that joins its neighbours; 1.5 tiles high for collision.
// Data: 0 plain, 1 mossy.
class WallTile : public Tile {
public:
    WallTile(int id, Tile* baseTile);

    bool isCubeShaped() override;
    int getRenderShape() override;
    void updateShape(LevelSource* source, int x, int y, int z) override;
    bool shouldRenderFace(LevelSource* source, int x, int y, int z, int face) override;
    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    int getSpawnResourcesAuxValue(int data) override;

    bool connectsTo(LevelSource* source, int x, int y, int z);
};
