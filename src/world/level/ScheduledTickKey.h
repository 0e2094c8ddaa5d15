#pragma once

#include <tuple>

// What makes two scheduled ticks the same: the position and the tile.
struct ScheduledTickKey {
    int x, y, z, tileId;

    bool operator<(const ScheduledTickKey& o) const {
        return std::tie(x, y, z, tileId) < std::tie(o.x, o.y, o.z, o.tileId);
    }
};
