/*
 * Drops from the given point through free cells to the ground, or to y 0, then makes 128 tries at
 * scattered cells around it.
 */
#include "world/level/levelgen/feature/TallgrassFeature.h"

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

TallgrassFeature::TallgrassFeature(int t, int d) : Feature(false), tile(t), data(d) {}

bool TallgrassFeature::place(Level* level, Random* random, int x, int y, int z) {
    while (y > 0 && isFree(level->getTile(x, y, z))) y--;
    Tile* plant = Tile::tiles[tile];
    for (int i = 0; i < 128; i++) {
        const int xx = x + spread(random, 7u);
        const int yy = y + spread(random, 3u);
        const int zz = z + spread(random, 7u);
        // Asked for each cell, since the offsets can lead into a slope or out over a drop.
        if (level->isEmptyTile(xx, yy, zz) && plant->canSurvive(level, xx, yy, zz)) {
            level->setTileAndDataNoUpdate(xx, yy, zz, tile, data);
        }
    }
    return true;
}
