/*
 * Makes 64 independent tries around a point, quietly setting the plant where a cell is empty and
 * the plant can survive.
 */
#include "world/level/levelgen/feature/FlowerFeature.h"

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

FlowerFeature::FlowerFeature(int t) : Feature(false), tile(t) {}

bool FlowerFeature::place(Level* level, Random* random, int x, int y, int z) {
    Tile* plant = Tile::tiles[tile];
    for (int i = 0; i < 64; i++) {
        // Each offset leans towards zero: -7 to 7 across, -3 to 3 in height.
        const int xx = x + spread(random, 7u);
        const int yy = y + spread(random, 3u);
        const int zz = z + spread(random, 7u);
        if (level->isEmptyTile(xx, yy, zz) && plant->canSurvive(level, xx, yy, zz)) {
            level->setTileNoUpdate(xx, yy, zz, tile);
        }
    }
    return true;
}
