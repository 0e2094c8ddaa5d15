/*
 * Melts a snow block on its tick once block light reaches 12; sky light is not consulted.
 */
#include "world/tile/SnowTile.h"

#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/level/LightLayer.h"

SnowTile::SnowTile(int id, std::string texture, const Material* material)
    : Tile(id, std::move(texture), material) {
    setTicking(true);
    randomizedFaces = 255;
}

void SnowTile::tick(Level* level, int x, int y, int z, Random*) {
    if (level->getBrightness(LightLayer::Block, x, y, z) >= 12) {
        // Drops come before the cell is cleared, because the data passed on is read from it.
        spawnResources(level, x, y, z, level->getData(x, y, z), 0.0f);
        level->setTile(x, y, z, 0, 3);
    }
}

int SnowTile::getResource(int, Random*) {
    return Item::snowBall != nullptr ? Item::snowBall->id : 0;
}

int SnowTile::getResourceCount(Random*) { return 4; }
