#pragma once

#include <string>

#include "world/tile/Tile.h"

// A ladder hung on the side of a block. Data names the holder: 2 at z + 1,
// 3 at z - 1, 4 at x + 1, 5 at x - 1.
class LadderTile : public Tile {
public:
    LadderTile(int id, const std::string& texture, const Material* material);

    bool isCubeShaped() override;
    int getRenderShape() override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    AABB getTileAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    using Tile::mayPlace;
    bool mayPlace(Level* level, int x, int y, int z, unsigned char face) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    int getResourceCount(Random* random) override;
    int getRenderLayer() override;
    int getPlacementDataValue(Level* level, int x, int y, int z, int face, float hitX, float hitY,
                              float hitZ, Mob* placer, int itemValue) override;

    // Whether the block named by a data value holds the ladder.
    static bool isHeld(Level* level, int x, int y, int z, int data);

private:
    void setPlateShape(int data);
};
