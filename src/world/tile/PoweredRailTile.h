#pragma once

#include "world/tile/BaseRailTile.h"

// The golden rail: straight runs and slopes only. A signal re-stores its
// shape and tells the tiles around; power never travels along rails.
class PoweredRailTile : public BaseRailTile {
public:
    explicit PoweredRailTile(int id);

    // Always the powered look, whatever the data.
    const TextureUVCoordinateSet& getTexture(int face) override;
    const TextureUVCoordinateSet& getTexture(int face, int data) override;
    void updateState(Level* level, int x, int y, int z, int data, int shape,
                     int changedId) override;

    bool findPoweredRailSignal(Level* level, int x, int y, int z, int data, bool forward,
                               int depth);
    bool isSameRailWithPower(Level* level, int x, int y, int z, bool forward, int depth,
                             int data);

    TextureUVCoordinateSet poweredTexture;
};
