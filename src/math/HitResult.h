#pragma once

#include "math/Vec3.h"

class Entity;

// The outcome of a pick: a tile face, an entity, or nothing.
class HitResult {
public:
    static constexpr int TILE = 0;
    static constexpr int ENTITY = 1;
    static constexpr int NOTHING = 2;

    // Nothing was hit.
    HitResult();
    // A face of the tile at (x, y, z) was hit at pos.
    HitResult(int x, int y, int z, int face, const Vec3& pos);
    // An entity was hit; pos is the entity's position.
    explicit HitResult(Entity* entity);

    // Squared distance from pos to the entity's position (no root is taken).
    float distanceTo(const Entity* entity) const;

    int type;
    int x, y, z;
    int face;  // 0 -y, 1 +y, 2 -z, 3 +z, 4 -x, 5 +x
    Vec3 pos;
    Entity* entity;  // not owned
    // Set by the game renderer on a result of its second, downward pick.
    bool fallbackPick;
};
