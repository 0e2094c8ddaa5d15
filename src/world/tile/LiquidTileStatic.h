#pragma once

#include "world/tile/LiquidTile.h"

// The still form of a liquid: stays put until a neighbour changes; still
// lava also gets random ticks that may set fire around it.
class LiquidTileStatic : public LiquidTile {
public:
    LiquidTileStatic(int id, const Material* material, const std::string& topTexture,
                     const std::string& sideTexture);

    void tick(Level* level, int x, int y, int z, Random* random) override;
    // A still liquid moves only when a neighbour changes; its own tick can
    // at most set fire, which only lava does.
    bool canTickChange(Level* level, int x, int y, int z) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;

    void setDynamic(Level* level, int x, int y, int z);
};
