#pragma once

#include <string>

#include "world/tile/Tile.h"

// A half-height block in the lower or upper half of its cell (bit 8 of the
// data marks the upper half), or the full-size double slab of its family.
class SlabTile : public Tile {
public:
    SlabTile(int id, const std::string& name, bool fullSize, const Material* material);

    int getTileType() override;
    bool isCubeShaped() override;
    void updateShape(LevelSource* source, int x, int y, int z) override;
    void updateDefaultShape() override;
    bool shouldRenderFace(LevelSource* source, int x, int y, int z, int face) override;
    void addAABBs(Level* level, int x, int y, int z, const AABB* box,
                  std::vector<AABB>& out) override;
    bool isSolidRender() override;
    int getResourceCount(Random* random) override;
    int getPlacementDataValue(Level* level, int x, int y, int z, int face, float hitX, float hitY,
                              float hitZ, Mob* placer, int itemValue) override;

    static bool isBottomSlab(LevelSource* source, int x, int y, int z);

    bool fullSize;
};
