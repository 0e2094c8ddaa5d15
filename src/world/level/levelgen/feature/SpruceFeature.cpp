/*
 * Grows a spruce in two phases: it first tests the whole room and the soil without writing, then
 * sets leaves from the top down and the trunk last. A refused site is therefore left as it was.
 */
#include "world/level/levelgen/feature/SpruceFeature.h"

#include <algorithm>
#include <cstdlib>

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/level/levelgen/feature/TreeFeature.h"
#include "world/tile/Tile.h"

SpruceFeature::SpruceFeature(bool update) : Feature(update) {}

bool SpruceFeature::place(Level* level, Random* random, int x, int y, int z) {
    // Drawn before any test, so a refused site still uses up three numbers: height 6 to 9, bare
    // foot 1 or 2, widest ring 2 or 3.
    const int height = 6 + (int)(random->genrand_int32() & 3u);
    const int trunkHeight = 1 + (int)(random->genrand_int32() & 1u);
    const int leafRadius = 2 + (int)(random->genrand_int32() & 1u);
    const int topHeight = height - trunkHeight;

    if (y < 1 || y + height > 127) return false;
    for (int yy = y; yy <= y + height + 1; yy++) {
        const int r = yy - y < trunkHeight ? 0 : leafRadius;
        for (int xx = x - r; xx <= x + r; xx++) {
            for (int zz = z - r; zz <= z + r; zz++) {
                if (yy > 127 || !isFree(level->getTile(xx, yy, zz))) return false;
            }
        }
    }
    if (!TreeFeature::standsOnSoil(level, x, y, z) || y >= 128 - height - 1) return false;
    placeBlock(level, x, y - 1, z, Tile::dirt->id);

    int radius = (int)(random->genrand_int32() & 1u);
    int maxRadius = 1;
    int minRadius = 0;
    for (int l = 0; l <= topHeight; l++) {
        const int yy = y + height - l;
        for (int xx = x - radius; xx <= x + radius; xx++) {
            for (int zz = z - radius; zz <= z + radius; zz++) {
                if (radius > 0 && std::abs(xx - x) == radius && std::abs(zz - z) == radius) continue;
                if (!Tile::solid[level->getTile(xx, yy, zz)]) {
                    placeBlock(level, xx, yy, zz, Tile::leaves->id, 1);
                }
            }
        }
        // Each time a ring reaches maxRadius the next starts small again and the limit grows by
        // one, up to leafRadius. Starting at 0 with leafRadius 3, the radii from the top are 0, 1,
        // 0, 1, 2, 1, 2, 3, 1.
        if (radius < maxRadius) {
            radius++;
        } else {
            radius = minRadius;
            minRadius = 1;
            maxRadius = std::min(maxRadius + 1, leafRadius);
        }
    }
    // The trunk ends one to three cells below the top leaf layer.
    const int cut = (int)(random->genrand_int32() % 3u);
    for (int hh = 0; hh < height - cut; hh++) {
        if (isFree(level->getTile(x, y + hh, z))) {
            placeBlock(level, x, y + hh, z, Tile::treeTrunk->id, 1);
        }
    }
    return true;
}
