#pragma once

#include "world/tile/EntityTile.h"

// A standing sign (data: the rotation in sixteenths of a turn) or a wall
// sign (data: the holder, as for ladders). Both own a sign tile entity, have
// no collision box and are drawn by the sign renderer.
class SignTile : public EntityTile {
public:
    SignTile(int id, bool isStanding);

    bool isCubeShaped() override;
    int getRenderShape() override;
    void updateShape(LevelSource* source, int x, int y, int z) override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    AABB getTileAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    bool isPathfindable(LevelSource* source, int x, int y, int z) override;
    int getTileEntityType() override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    int getResource(int data, Random* random) override;

    bool isStanding;
};
