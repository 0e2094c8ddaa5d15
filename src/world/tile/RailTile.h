#pragma once

#include "world/tile/BaseRailTile.h"

// The plain rail: takes curves, and a T-junction switches its curve when a
// signal source beside it changes.
class RailTile : public BaseRailTile {
public:
    explicit RailTile(int id);

    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    void updateState(Level* level, int x, int y, int z, int data, int shape,
                     int changedId) override;

    TextureUVCoordinateSet turnedTexture;
};
