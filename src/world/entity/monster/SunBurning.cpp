/*
 * Sets a mob alight in daylight on odd values of the caller's counter, which must therefore
 * persist between calls; the sky look-up runs last.
 */
#include "world/entity/monster/SunBurning.h"

#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/level/Level.h"

void SunBurning::check(Mob& mob, int& counter) {
    counter++;
    if ((counter & 1) == 0) return;
    Level* level = mob.level;
    if (level == nullptr || level->isClientSide || !level->isDay()) return;
    if (mob.getBrightness(1.0f) <= 0.5f || mob.isOnFire()) return;
    if (!level->canSeeSky(Mth::floor(mob.x), Mth::floor(mob.y), Mth::floor(mob.z))) return;
    mob.setOnFire(8);
}
