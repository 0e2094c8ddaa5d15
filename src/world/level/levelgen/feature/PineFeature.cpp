/*
 * Draws a pine's measurements, checks the room and the soil, then writes dirt, leaves and trunk in
 * that order. The checks all come before the first write, so a refused pine leaves the level
 * untouched. The three draws come before the checks, so refusal and success advance the random
 * equally.
 */
#include "world/level/levelgen/feature/PineFeature.h"

#include <cstdlib>

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/level/levelgen/feature/TreeFeature.h"
#include "world/tile/Tile.h"

PineFeature::PineFeature() : Feature(false) {}

bool PineFeature::place(Level* level, Random* random, int x, int y, int z) {
    const unsigned a = random->genrand_int32();
    const unsigned b = random->genrand_int32();
    const unsigned c = random->genrand_int32();
    const int height = 7 + (int)(a % 5u);
    const int trunkHeight = height - (int)(b & 1u) - 3;
    const int topRadius = 1 + (int)(c % (unsigned)(height - trunkHeight + 1));

    if (y < 1 || y + height > 127) return false;
    for (int yy = y; yy <= y + height + 1; yy++) {
        const int r = yy - y < trunkHeight ? 0 : topRadius;
        for (int xx = x - r; xx <= x + r; xx++) {
            for (int zz = z - r; zz <= z + r; zz++) {
                if (yy > 127 || !isFree(level->getTile(xx, yy, zz))) return false;
            }
        }
    }
    if (!TreeFeature::standsOnSoil(level, x, y, z) || y >= 128 - height - 1) return false;
    placeBlock(level, x, y - 1, z, Tile::dirt->id);

    // Layers widen downwards from the tip and the lowest draws in by one: height 7, trunkHeight 4
    // and topRadius 3 give radii 0, 1, 2, 1.
    int radius = 0;
    for (int yy = y + height; yy >= y + trunkHeight; yy--) {
        for (int xx = x - radius; xx <= x + radius; xx++) {
            for (int zz = z - radius; zz <= z + radius; zz++) {
                if (radius > 0 && std::abs(xx - x) == radius && std::abs(zz - z) == radius) continue;
                if (!Tile::solid[level->getTile(xx, yy, zz)]) {
                    placeBlock(level, xx, yy, zz, Tile::leaves->id, 1);
                }
            }
        }
        if (radius < 1) radius++;
        else if (yy == y + trunkHeight + 1) radius--;
        else if (radius < topRadius) radius++;
    }
    // Leaves count as free, so the trunk replaces those on its axis; stopping short of height - 1
    // keeps the top two cells as leaves.
    for (int hh = 0; hh < height - 1; hh++) {
        if (isFree(level->getTile(x, y + hh, z))) {
            placeBlock(level, x, y + hh, z, Tile::treeTrunk->id, 1);
        }
    }
    return true;
}
