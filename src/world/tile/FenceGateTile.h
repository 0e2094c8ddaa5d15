#pragma once

#include <string>

#include "world/tile/Tile.h"

// A gate in a fence. Data: the facing in bits 0-1, open in bit 4. Players
// open and close it by hand; signals do not move it.
class FenceGateTile : public Tile {
public:
    FenceGateTile(int id, const std::string& texture, const Material* material);

    bool isCubeShaped() override;
    int getRenderShape() override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    bool mayPlace(Level* level, int x, int y, int z) override;
    bool use(Level* level, int x, int y, int z, Player* player) override;
    int getPlacementDataValue(Level* level, int x, int y, int z, int face, float hitX, float hitY,
                              float hitZ, Mob* placer, int itemValue) override;
};
