#pragma once

#include "world/tile/Tile.h"

// A small plant standing on another tile, drawn as two crossed quads; it
// breaks when its ground or its light goes.
class Bush : public Tile {
public:
    Bush(int id, const std::string& texture, const Material* material);
    Bush(int id, const std::string& texture);

    bool isCubeShaped() override;
    bool isSolidRender() override;
    int getRenderShape() override;
    int getRenderLayer() override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    using Tile::mayPlace;
    bool mayPlace(Level* level, int x, int y, int z, unsigned char face) override;
    bool canSurvive(Level* level, int x, int y, int z) override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    virtual bool mayPlaceOn(int tileId);

    // Drops and removes the plant when it cannot survive; false then.
    bool checkAlive(Level* level, int x, int y, int z);
};
