/*
 * Builds the three pick outcomes, setting every field so that unused ones read as zero or null.
 */
#include "math/HitResult.h"

// A hit entity is read for its position only.
#include "world/entity/Entity.h"

HitResult::HitResult()
    : type(NOTHING), x(0), y(0), z(0), face(0), pos(0, 0, 0), entity(nullptr), fallbackPick(false) {}

HitResult::HitResult(int x, int y, int z, int face, const Vec3& pos)
    : type(TILE), x(x), y(y), z(z), face(face), pos(pos), entity(nullptr), fallbackPick(false) {}

// The entity is read here, so it must not be null; pos keeps this position if it moves later.
HitResult::HitResult(Entity* entity)
    : type(ENTITY), x(0), y(0), z(0), face(0), pos(entity->x, entity->y, entity->z), entity(entity),
      fallbackPick(false) {}

float HitResult::distanceTo(const Entity* other) const {
    return pos.distanceToSqr(Vec3(other->x, other->y, other->z));
}
