/*
 * Keeps an eighth-high layer on top of an opaque, motion-blocking tile. The placement test in
 * mayPlace is also the survival test: checkCanSurvive runs it again when a neighbour changes and
 * clears the layer if it fails. Strong block light removes the layer through tick, and breaking it
 * by hand creates one snowball entity directly instead of going through spawnResources.
 */
#include "world/tile/TopSnowTile.h"

#include "world/entity/item/ItemEntity.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/level/LightLayer.h"
#include "world/material/Material.h"

TopSnowTile::TopSnowTile(int id, const std::string& texture, const Material* material)
    : Tile(id, texture, material) {
    setShape(0, 0, 0, 1, 0.125f, 1);
    setTicking(true);
    replaceable = true;
    randomizedFaces = 255;
}

int TopSnowTile::getTileType() { return 4; }

bool TopSnowTile::isCubeShaped() { return false; }

bool TopSnowTile::isSolidRender() { return false; }

AABB* TopSnowTile::getAABB(Level*, int, int, int) { return nullptr; }

bool TopSnowTile::shouldRenderFace(LevelSource* source, int x, int y, int z, int face) {
    // The top sits at 0.125, well below the cell's ceiling, so the tile above cannot cover it.
    if (face == 1) return true;
    // The position is the neighbour's, so layers lying side by side hide their shared edges.
    if (source->getMaterial(x, y, z) == material) return false;
    return Tile::shouldRenderFace(source, x, y, z, face);
}

bool TopSnowTile::mayPlace(Level* level, int x, int y, int z) {
    const int below = level->getTile(x, y - 1, z);
    // The id is range-checked before it indexes the table; 0 is air and supports nothing.
    if (below <= 0 || below >= NUM_TILES || Tile::tiles[below] == nullptr) return false;
    Tile* t = Tile::tiles[below];
    return t->isSolidRender() && t->material->blocksMotion();
}

int TopSnowTile::getResource(int, Random*) {
    return Item::snowBall != nullptr ? Item::snowBall->id : 0;
}

int TopSnowTile::getResourceCount(Random*) { return 0; }

float TopSnowTile::getThickness() { return 0.13f; }

void TopSnowTile::tick(Level* level, int x, int y, int z, Random*) {
    // Block light of 12 or more melts the layer, while 11 leaves it; sky light is not consulted.
    if (level->getBrightness(LightLayer::Block, x, y, z) > 11) {
        spawnResources(level, x, y, z, level->getData(x, y, z));
        level->setTile(x, y, z, 0, 3);
    }
}

void TopSnowTile::neighborChanged(Level* level, int x, int y, int z, int, int, int, int) {
    checkCanSurvive(level, x, y, z);
}

void TopSnowTile::playerDestroy(Level* level, Player*, int x, int y, int z, int) {
    if (level->isClientSide) return;
    const float a = level->random.nextFloat();
    const float b = level->random.nextFloat();
    const float c = level->random.nextFloat();
    const int snowball = Item::snowBall != nullptr ? Item::snowBall->id : 0;
    // Each offset runs from 0.15 to just under 0.85, keeping the item's start away from the cell's
    // edges.
    auto* e = new ItemEntity(level, (float)x + 0.15f + 0.7f * a, (float)y + 0.15f + 0.7f * b,
                             (float)z + 0.15f + 0.7f * c, ItemInstance(snowball, 1, 0));
    e->pickupDelay = 10;
    level->addEntity(e);
    level->setTile(x, y, z, 0, 3);
}

bool TopSnowTile::checkCanSurvive(Level* level, int x, int y, int z) {
    if (mayPlace(level, x, y, z)) return true;
    spawnResources(level, x, y, z, level->getData(x, y, z));
    level->setTile(x, y, z, 0, 3);
    return false;
}
