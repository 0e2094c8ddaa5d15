#pragma once

// Names shared by the world test helpers: the log lines they write and the
// tile ids the tests use.

#include <string>
#include <vector>

namespace testworld {

using Log = std::vector<std::string>;

inline std::string pos(int x, int y, int z) {
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
}

// Tile ids used by the tests.
enum : int {
    STONE = 1,
    GLASS = 20,
    LEAVES = 18,
    TALLGRASS = 31,
    FIRE = 51,
    FARMLAND = 60,
    SLAB = 44,
    TOPSNOW = 78,
    BEDROCK = 95,
    CHEST = 54,
    WATER = 8,     // a recording liquid
    TORCH = 50,    // gives light 14
    TICKER = 202,  // a recording tile that takes random ticks
    RECORDER = 200,
    NO_TILE = 201, // an id without a tile object
};

} // namespace testworld
