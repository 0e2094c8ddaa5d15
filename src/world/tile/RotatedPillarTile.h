#pragma once

#include "world/tile/Tile.h"

// A pillar: data bits 0-1 the variant, bits 2-3 the axis (0 along y, 4 along
// x, 8 along z, 12 bark on every face).
class RotatedPillarTile : public Tile {
public:
    RotatedPillarTile(int id, const Material* material);

    int getRenderShape() override;
    using Tile::getTexture;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    int getPlacementDataValue(Level* level, int x, int y, int z, int face, float hitX, float hitY,
                              float hitZ, Mob* placer, int itemValue) override;
    // dir 0 asks for an end face, 5 for a side face.
    virtual const TextureUVCoordinateSet& getDirTexture(int dir, int data);
};
