/*
 * Makes 20 tries at one fixed height, growing a column from an empty cell when water lies beside
 * the cell beneath it.
 */
#include "world/level/levelgen/feature/ReedsFeature.h"

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

ReedsFeature::ReedsFeature() : Feature(false) {}

bool ReedsFeature::place(Level* level, Random* random, int x, int y, int z) {
    Tile* reeds = Tile::reeds;
    for (int i = 0; i < 20; i++) {
        const int xx = x + spread(random, 3u);
        const int zz = z + spread(random, 3u);
        if (!level->isEmptyTile(xx, y, zz)) continue;
        const bool water = level->getMaterial(xx - 1, y - 1, zz) == Material::water ||
                           level->getMaterial(xx + 1, y - 1, zz) == Material::water ||
                           level->getMaterial(xx, y - 1, zz - 1) == Material::water ||
                           level->getMaterial(xx, y - 1, zz + 1) == Material::water;
        if (!water) continue;
        // Drawing the bound in its own statement fixes the order of the two draws. With a % 3 at 0
        // the height is 2; at 2 it is 2 to 4.
        const unsigned a = random->genrand_int32();
        const int h = 2 + (int)(random->genrand_int32() % (a % 3u + 1u));
        for (int yy = 0; yy < h; yy++) {
            // Cells are set from the bottom up, so each check sees the reeds already placed below.
            if (reeds->canSurvive(level, xx, y + yy, zz)) level->setTileNoUpdate(xx, y + yy, zz, reeds->id);
        }
    }
    return true;
}
