/*
 * Sows flowers by random walks that start above the fertilized flower, planting where a walk ends
 * in an empty cell the plant can live in.
 */
#include "world/tile/FlowerTile.h"

#include "world/level/Level.h"
#include "world/tile/PlantWalk.h"

FlowerTile::FlowerTile(int id, const std::string& texture) : Bush(id, texture) {}

bool FlowerTile::_randomWalk(Level* level, int& x, int& y, int& z, int steps) {
    return PlantWalk::walk(level, x, y, z, steps);
}

bool FlowerTile::onFertilized(Level* level, int x, int y, int z) {
    for (int i = 16; i < 64; i++) {
        int xx = x, yy = y + 1, zz = z;
        if (!_randomWalk(level, xx, yy, zz, i)) continue;
        if (level->getTile(xx, yy, zz) != 0) continue;
        Tile* plant = this;
        // One planting in eight switches kind: a rose sows the other flower, and any other flower
        // sows a rose.
        if ((level->random.genrand_int32() & 7u) == 0) {
            plant = this == Tile::rose ? Tile::flower : Tile::rose;
        }
        if (plant != nullptr && plant->canSurvive(level, xx, yy, zz)) {
            level->setTileAndData(xx, yy, zz, plant->id, 0, 3);
        }
    }
    return true;
}
