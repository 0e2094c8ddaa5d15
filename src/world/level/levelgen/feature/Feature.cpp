/*
 * Shared helpers for features: tile writes that notify the level or not according to doUpdate, and
 * random offsets.
 */
#include "world/level/levelgen/feature/Feature.h"

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

Feature::Feature(bool update) : doUpdate(update) {}

Feature::~Feature() = default;

void Feature::placeBlock(Level* level, int x, int y, int z, int tile) {
    placeBlock(level, x, y, z, tile, 0);
}

void Feature::placeBlock(Level* level, int x, int y, int z, int tile, int data) {
    if (doUpdate) level->setTileAndData(x, y, z, tile, data, 3);
    else level->setTileAndDataNoUpdate(x, y, z, tile, data);
}

bool Feature::isFree(int id) { return id == 0 || (Tile::leaves != nullptr && id == Tile::leaves->id); }

// For a mask of low bits such as 7 the result lies in -7 to 7, with 0 the likeliest. Separate
// statements fix the order of the two draws.
int Feature::spread(Random* random, unsigned mask) {
    const int a = (int)(random->genrand_int32() & mask);
    const int b = (int)(random->genrand_int32() & mask);
    return a - b;
}
