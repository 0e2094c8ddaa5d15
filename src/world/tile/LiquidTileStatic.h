#pragma once

#include "world/tile/LiquidTile.h"

// The still form of a liquid: stays put until a neighbour changes; still
// lava also gets random ticks that may set fire around it.
class LiquidTileStatic : public LiquidTile {
public:
    LiquidTileStatic(int id, const Material* material, const std::string& topTexture,
                     const std::string& sideTexture);

    void tick(Level* level, int x, int y, int z, Random* random) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;

    void setDynamic(Level* level, int x, int y, int z);
};
