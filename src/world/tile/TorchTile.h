#pragma once

#include "world/tile/Tile.h"

// Wall and floor torches. Data: 1..4 on the side of the block at x-1, x+1,
// z-1, z+1; 5 standing; 0 not yet oriented.
class TorchTile : public Tile {
public:
    TorchTile(int id, const std::string& texture, const Material* material);

    bool isCubeShaped() override;
    bool isSolidRender() override;
    int getRenderShape() override;
    int getRenderLayer() override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    using Tile::mayPlace;
    bool mayPlace(Level* level, int x, int y, int z) override;
    int getPlacementDataValue(Level* level, int x, int y, int z, int face, float hitX, float hitY,
                              float hitZ, Mob* placer, int itemValue) override;
    void onPlace(Level* level, int x, int y, int z) override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    void animateTick(Level* level, int x, int y, int z, Random* random) override;
    HitResult clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to) override;

    bool checkCanSurvive(Level* level, int x, int y, int z);
    // A solid-blocking tile, a fence, glass or a cobblestone wall.
    static bool isConnection(Level* level, int x, int y, int z);
};
