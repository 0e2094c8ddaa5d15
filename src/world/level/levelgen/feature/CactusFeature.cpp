/*
 * Makes ten tries around a point, each growing a short column if the tile it lands on is empty.
 */
#include "world/level/levelgen/feature/CactusFeature.h"

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

CactusFeature::CactusFeature() : Feature(false) {}

bool CactusFeature::place(Level* level, Random* random, int x, int y, int z) {
    Tile* cactus = Tile::cactus;
    for (int i = 0; i < 10; i++) {
        const int xx = x + spread(random, 7u);
        const int yy = y + spread(random, 3u);
        const int zz = z + spread(random, 7u);
        if (!level->isEmptyTile(xx, yy, zz)) continue;
        const unsigned a = random->genrand_int32();
        // The first draw picks a limit of 1 to 3 and the second a height up to it, so heights 1, 2
        // and 3 come up about 11, 5 and 2 times in 18.
        const int h = 1 + (int)(random->genrand_int32() % (a % 3u + 1u));
        for (int k = 0; k < h; k++) {
            if (cactus->canSurvive(level, xx, yy + k, zz)) level->setTileNoUpdate(xx, yy + k, zz, cactus->id);
        }
    }
    return true;
}
