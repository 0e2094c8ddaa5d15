/*
 * Turns ice to water in two ways: tick melts it to calmWater under block light, and playerDestroy
 * leaves water when the tile is broken.
 */
#include "world/tile/IceTile.h"

#include "world/level/Level.h"
#include "world/level/LightLayer.h"
#include "world/material/Material.h"

IceTile::IceTile(int id, std::string texture, const Material* material)
    : Tile(id, std::move(texture), material) {
    friction = 0.98f;
    setTicking(true);
}

void IceTile::tick(Level* level, int x, int y, int z, Random*) {
    // The ice's own light blocking lowers the limit: a value of 3 would melt it from brightness 9.
    if (level->getBrightness(LightLayer::Block, x, y, z) > 11 - Tile::lightBlock[id]) {
        spawnResources(level, x, y, z, level->getData(x, y, z));
        if (Tile::calmWater != nullptr) level->setTile(x, y, z, Tile::calmWater->id, 3);
    }
}

int IceTile::getResourceCount(Random*) { return 0; }

void IceTile::playerDestroy(Level* level, Player*, int x, int y, int z, int) {
    const Material* below = level->getMaterial(x, y - 1, z);
    // Ice broken above a cell that neither blocks motion nor holds liquid leaves no water.
    if ((below->blocksMotion() || below->isLiquid()) && Tile::water != nullptr) {
        level->setTile(x, y, z, Tile::water->id, 3);
    }
}
