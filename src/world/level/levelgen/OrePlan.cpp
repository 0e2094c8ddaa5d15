/*
 * Replays precomputed ore veins into the level and sets the caller's random to the recorded end.
 */
#include "world/level/levelgen/OrePlan.h"

#include "world/level/Level.h"
#include "world/level/levelgen/feature/OreFeature.h"

bool OrePlan::follow(Level* level, Random& random) const {
    if (!complete || level->instaTick || !(random == start)) return false;
    OreFeature::follow(level, cells.data(), veins, x0, z0);
    random = end;
    return true;
}
