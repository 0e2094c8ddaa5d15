#pragma once

#include "world/tile/Tile.h"

// Reeds: grow up to three high on grass, dirt or sand beside water. Data:
// the growth counter 0..15.
class ReedTile : public Tile {
public:
    ReedTile(int id, const std::string& texture, const Material* material);

    bool isCubeShaped() override;
    bool isSolidRender() override;
    int getRenderShape() override;
    int getRenderLayer() override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    int getResource(int data, Random* random) override;
    using Tile::mayPlace;
    bool mayPlace(Level* level, int x, int y, int z) override;
    bool canSurvive(Level* level, int x, int y, int z) override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    bool onFertilized(Level* level, int x, int y, int z) override;
};
