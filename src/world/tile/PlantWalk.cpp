/*
 * Moves the caller's x, y and z in place, so after a failure they hold the rejected cell.
 */
#include "world/tile/PlantWalk.h"

#include "world/level/Level.h"
#include "world/tile/Tile.h"

bool PlantWalk::walk(Level* level, int& x, int& y, int& z, int steps) {
    Random& r = level->random;
    for (int i = 0; i < steps / 16; i++) {
        x += (int)(r.genrand_int32() % 3u) - 1;
        const int a = (int)(r.genrand_int32() % 3u) - 1;
        const int b = (int)(r.genrand_int32() % 3u);
        // Integer division truncates towards zero, so the height changes only when b is 2 and a is
        // not 0.
        y += (a * b) / 2;
        z += (int)(r.genrand_int32() % 3u) - 1;
        if (Tile::grass == nullptr || level->getTile(x, y - 1, z) != Tile::grass->id ||
            level->isSolidBlockingTile(x, y, z)) {
            return false;
        }
    }
    return steps > 15;
}
