/*
 * Draws random tile offsets around a mob, drops those pointing away from dir, and keeps the tile
 * the mob's getWalkTargetValue rates highest. When nothing qualifies it returns false and leaves
 * out untouched.
 */
#include "math/RandomPos.h"

#include <cmath>

#include "math/Mth.h"
#include "world/entity/PathfinderMob.h"

bool RandomPos::generateRandomPos(Vec3& out, PathfinderMob* mob, int xzDist, int yDist, const Vec3* dir) {
    // A distance of 0 or less leaves no tile to pick (and would divide by zero).
    if (xzDist <= 0 || yDist <= 0) return false;
    Random& random = mob->random;
    // An xzDist of 10 gives a range of 20 and offsets from -10 to 9, so the positive limit itself
    // is not reached.
    const unsigned xzRange = 2u * static_cast<unsigned>(xzDist);
    const unsigned yRange = 2u * static_cast<unsigned>(yDist);
    float best = -99999.0f;
    bool found = false;
    int bestX = 0, bestY = 0, bestZ = 0;
    for (int tries = 0; tries < 10; tries++) {
        // All three draws are made before a try can be skipped.
        const int xo = static_cast<int>(random.genrand_int32() % xzRange) - xzDist;
        const int yo = static_cast<int>(random.genrand_int32() % yRange) - yDist;
        const int zo = static_cast<int>(random.genrand_int32() % xzRange) - xzDist;
        if (dir != nullptr) {
            // This dot product ignores height; zero, meaning exactly sideways, still passes.
            const float side = static_cast<float>(xo) * dir->x + static_cast<float>(zo) * dir->z;
            if (side < 0.0f || std::isnan(side)) continue;
        }
        const int x = xo + Mth::floor(mob->x);
        const int y = yo + Mth::floor(mob->y);
        const int z = zo + Mth::floor(mob->z);
        const float value = mob->getWalkTargetValue(x, y, z);
        // The strict comparison keeps the earliest of equally rated tiles, and a value of -99999
        // or less is not taken.
        if (value > best) {
            best = value;
            bestX = x;
            bestY = y;
            bestZ = z;
            found = true;
        }
    }
    if (!found) return false;
    out = Vec3(static_cast<float>(bestX), static_cast<float>(bestY), static_cast<float>(bestZ));
    return true;
}
