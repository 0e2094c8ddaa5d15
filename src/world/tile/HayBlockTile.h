#pragma once

#include "world/tile/RotatedPillarTile.h"

// A hay bale: a pillar with its own end and side pictures.
class HayBlockTile : public RotatedPillarTile {
public:
    explicit HayBlockTile(int id);

    const TextureUVCoordinateSet& getDirTexture(int dir, int data) override;

    TextureUVCoordinateSet endTexture;
    TextureUVCoordinateSet sideTexture;
};
