/*
 * Compares squared straight-line distances from a fixed point, which order entities just as true
 * distances would, without a square root.
 */
#include "world/entity/DistanceEntitySorter.h"

#include "world/entity/Entity.h"

float DistanceEntitySorter::distanceToSqr(const Entity* e) const {
    const float dx = e->x - x;
    const float dy = e->y - y;
    const float dz = e->z - z;
    return dx * dx + dy * dy + dz * dz;
}

bool DistanceEntitySorter::operator()(const Entity* a, const Entity* b) const {
    return distanceToSqr(a) < distanceToSqr(b);
}
