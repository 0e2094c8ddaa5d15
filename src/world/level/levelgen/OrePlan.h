#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "math/Random.h"
#include "world/level/levelgen/feature/OreFeature.h"

class Level;

// The ore veins of one chunk's decoration worked out ahead on a pool
// worker, from the decoration's random as it will stand once the clay is
// placed: which tiles each vein looks at, in order, or by column where the
// order cannot matter. They follow from the random alone, and the tiles
// themselves are read only when the plan is followed, so following it
// leaves exactly what placing the veins would.
class OrePlan {
public:
    using Vein = OreFeature::Traced;

    // Looks at the planned tiles, vein by vein, as the veins would, and
    // moves `random` on to where the veins leave it. False, with nothing
    // touched, unless the plan is complete and `random` stands exactly
    // where the plan started, and no tick runs at once.
    bool follow(Level* level, Random& random) const;

    Random start; // the decoration's random after the clay
    Random end;   // the same after the last vein
    int x0 = 0, z0 = 0;
    std::vector<Vein> veins;
    std::vector<uint32_t> cells;
    bool complete = false;
    // The temperatures of the decorated area (16 x 16 from x0 + 8, z0 + 8,
    // x outer), for its snow cover, when the planner had a climate.
    static constexpr int AREA = 256;
    float temperatures[AREA];
    bool hasTemperatures = false;
};
