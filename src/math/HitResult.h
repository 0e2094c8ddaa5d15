#pragma once
#include "math/Vec3.h"
class Entity;
// Stand-in until the foundation lands.
class HitResult {
public:
    HitResult() : type(2), x(0), y(0), z(0), face(0), pos(0, 0, 0) {}
    HitResult(int tx, int ty, int tz, int f, const Vec3& p) : type(0), x(tx), y(ty), z(tz), face(f), pos(p) {}
    int type;
    int x, y, z;
    int face;
    Vec3 pos;
    Entity* entity = nullptr;
    bool fallbackPick = false;
};
