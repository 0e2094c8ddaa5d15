#pragma once

#include "world/tile/LiquidTile.h"

// The flowing form of a liquid: reschedules itself and spreads.
// The scratch fields are rewritten by every tick, so liquids tick on one
// thread at a time.
class LiquidTileDynamic : public LiquidTile {
public:
    LiquidTileDynamic(int id, const Material* material, const std::string& topTexture,
                      const std::string& sideTexture);

    void tick(Level* level, int x, int y, int z, Random* random) override;
    void onPlace(Level* level, int x, int y, int z) override;

    bool isWaterBlocking(Level* level, int x, int y, int z);
    bool canSpreadTo(Level* level, int x, int y, int z);
    int getSlopeDistance(Level* level, int x, int y, int z, int pass, int from);
    // Which of -x, +x, -z, +z lead toward the nearest drop.
    bool* getSpread(Level* level, int x, int y, int z);
    void trySpreadTo(Level* level, int x, int y, int z, int depth);
    void setStatic(Level* level, int x, int y, int z);
    int getHighest(Level* level, int x, int y, int z, int current);

    int adjacentSources = 0;
    bool spreadResult[4] = {};
    int spreadDistance[4] = {};

private:
    void spreadFrom(Level* level, int x, int y, int z, int depth, int drop);
    bool isSourceOfThis(Level* level, int x, int y, int z);
};
