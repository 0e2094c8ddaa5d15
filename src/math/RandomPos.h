#pragma once

#include "math/Vec3.h"

class PathfinderMob;

// Picks a random walk target near a path-finding mob.
class RandomPos {
public:
    // Ten tries within xzDist tiles across and yDist tiles up or down, drawn
    // from the mob's own generator; with dir, only targets on its side count.
    // On success out holds the tile position of the best-liked target.
    static bool generateRandomPos(Vec3& out, PathfinderMob* mob, int xzDist, int yDist, const Vec3* dir);
};
