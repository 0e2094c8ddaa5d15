#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>

// What makes two scheduled ticks the same: the position and the tile.
struct ScheduledTickKey {
    int x, y, z, tileId;

    bool operator<(const ScheduledTickKey& o) const {
        return std::tie(x, y, z, tileId) < std::tie(o.x, o.y, o.z, o.tileId);
    }
    bool operator==(const ScheduledTickKey& o) const {
        return x == o.x && y == o.y && z == o.z && tileId == o.tileId;
    }

    // Keys are only looked up, never walked in order, so a hash set keeps
    // them: a new world schedules a tick for every fallen tile it places.
    struct Hash {
        size_t operator()(const ScheduledTickKey& k) const {
            uint64_t h = (uint32_t)k.x;
            h = h * 0x9E3779B97F4A7C15ull ^ (uint32_t)k.z;
            h = h * 0x9E3779B97F4A7C15ull ^ (uint32_t)(k.y << 12 ^ k.tileId);
            return (size_t)(h ^ h >> 29);
        }
    };
};
