/*
 * canUse picks a hiding spot and leaves it in wanted, and start sends the navigation there, so
 * start relies on a canUse that has just returned true. The run then lasts until the navigation is
 * done, even if the fire goes out earlier.
 */
#include "world/entity/ai/goal/FleeSunGoal.h"

#include "math/Mth.h"
#include "world/entity/PathfinderMob.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/level/Level.h"

FleeSunGoal::FleeSunGoal(PathfinderMob* mob, float speed) : mob(mob), speed(speed), level(mob->level) {
    setRequiredControlFlags(FLAG_MOVE);
}

bool FleeSunGoal::canUse() {
    if (!level->isDay() || !mob->isOnFire()) return false;
    if (!level->canSeeSky(Mth::floor(mob->x), static_cast<int>(mob->box.minY), Mth::floor(mob->z))) return false;
    return getHidePos(&wanted);
}

bool FleeSunGoal::getHidePos(Vec3* out) {
    Random& r = level->random;
    for (int i = 0; i < 10; i++) {
        // The offsets across run from -10 to 9 and those in height from -3 to 2, as the remainders
        // stop at 19 and 5.
        const int x = Mth::floor(mob->x + static_cast<float>(r.genrand_int32() % 20u) - 10.0f);
        const int y = Mth::floor(mob->box.minY + static_cast<float>(r.genrand_int32() % 6u) - 3.0f);
        const int z = Mth::floor(mob->z + static_cast<float>(r.genrand_int32() % 20u) - 10.0f);
        if (!level->canSeeSky(x, y, z) && mob->getWalkTargetValue(x, y, z) < 0.0f) {
            *out = Vec3((float)x, (float)y, (float)z);
            return true;
        }
    }
    return false;
}

bool FleeSunGoal::canContinueToUse() { return !mob->getNavigation()->isDone(); }

void FleeSunGoal::start() { mob->getNavigation()->moveTo(wanted.x, wanted.y, wanted.z, speed); }
