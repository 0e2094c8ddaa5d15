#pragma once

#include "world/support/RecordingTile.h"

namespace testworld {

// A recording tile that counts as a liquid: it wants scheduled ticks.
class RecordingLiquidTile : public RecordingTile {
public:
    using RecordingTile::RecordingTile;
    bool isLiquidTile() override { return true; }
    int getTickDelay() override { return 5; }
    AABB* getAABB(Level*, int, int, int) override { return nullptr; }
    bool isSolidRender() override { return false; }
    // Every cell flows east.
    void handleEntityInside(Level*, int, int, int, Entity*, Vec3& flow) override {
        flow = Vec3(flow.x + 1.0f, flow.y, flow.z);
    }
};

} // namespace testworld
