/*
 * Draws one random number for a height of 5 to 7 (8 gives 5 + 2) and lets TreeFeature::placeRound
 * build the tree.
 */
#include "world/level/levelgen/feature/BirchFeature.h"

#include "math/Random.h"
#include "world/level/levelgen/feature/TreeFeature.h"

BirchFeature::BirchFeature(bool update) : Feature(update) {}

bool BirchFeature::place(Level* level, Random* random, int x, int y, int z) {
    const int height = 5 + (int)(random->genrand_int32() % 3u);
    return TreeFeature::placeRound(*this, level, random, x, y, z, height, 2, 2);
}
