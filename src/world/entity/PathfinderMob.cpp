#include "world/entity/PathfinderMob.h"

PathfinderMob::PathfinderMob() = default;

PathfinderMob::~PathfinderMob() = default;

float PathfinderMob::getWalkTargetValue(int, int, int) {
    return 0.0f;
}
