/*
 * Builds the round tree for this class and for other features that bring their own height and wood
 * data. All the work is in placeRound, which tests room and soil before its first write and sends
 * its writes through the placeBlock of the feature passed in. A refused tree thus changes no
 * block.
 */
#include "world/level/levelgen/feature/TreeFeature.h"

#include <cstdlib>

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

TreeFeature::TreeFeature(bool update, int type) : Feature(update), trunkType(type) {}

bool TreeFeature::place(Level* level, Random* random, int x, int y, int z) {
    const int height = 4 + (int)(random->genrand_int32() % 3u);
    return placeRound(*this, level, random, x, y, z, height, 0, trunkType);
}

bool TreeFeature::standsOnSoil(Level* level, int x, int y, int z) {
    const int below = level->getTile(x, y - 1, z);
    return below == Tile::grass->id || below == Tile::dirt->id;
}

bool TreeFeature::placeRound(Feature& f, Level* level, Random* random, int x, int y, int z,
                             int height, int leafData, int trunkData) {
    if (y < 1 || y + height > 127) return false;
    // The room test reaches one layer above the top leaves.
    for (int yy = y; yy <= y + height + 1; yy++) {
        // The radius tested grows upward: for height 4 the layers from y to y + 5 are tested with
        // 0, 1, 1, 2, 2 and 2.
        int r = 1;
        if (yy == y) r = 0;
        if (yy >= y + height - 1) r = 2;
        for (int xx = x - r; xx <= x + r; xx++) {
            for (int zz = z - r; zz <= z + r; zz++) {
                if (yy > 127 || !isFree(level->getTile(xx, yy, zz))) return false;
            }
        }
    }
    if (!standsOnSoil(level, x, y, z) || y >= 128 - height - 1) return false;
    f.placeBlock(level, x, y - 1, z, Tile::dirt->id);

    for (int yy = y + height - 3; yy <= y + height; yy++) {
        const int yo = yy - (y + height);
        // Integer division rounds toward zero, so yo of -3, -2, -1 and 0 gives widths 2, 2, 1 and
        // 1.
        const int w = 1 - yo / 2;
        for (int xx = x - w; xx <= x + w; xx++) {
            for (int zz = z - w; zz <= z + w; zz++) {
                if (std::abs(xx - x) == w && std::abs(zz - z) == w) {
                    // A corner costs one draw even on the top layer, where it is never set.
                    const bool odd = (random->genrand_int32() & 1u) != 0;
                    if (!odd || yo == 0) continue;
                }
                if (!Tile::solid[level->getTile(xx, yy, zz)]) {
                    f.placeBlock(level, xx, yy, zz, Tile::leaves->id, leafData);
                }
            }
        }
    }
    // The trunk fills y to y + height - 1, which leaves the top leaf layer above its last log.
    for (int hh = 0; hh < height; hh++) {
        if (isFree(level->getTile(x, y + hh, z))) {
            f.placeBlock(level, x, y + hh, z, Tile::treeTrunk->id, trunkData);
        }
    }
    return true;
}
