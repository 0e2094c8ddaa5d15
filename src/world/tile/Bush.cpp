/*
 * Base for small plants that keep testing their own position: random ticks and neighbour changes
 * both lead to checkAlive, which asks canSurvive and breaks the plant if the answer is no.
 * Placement tests the ground alone.
 */
#include "world/tile/Bush.h"

#include "world/level/Level.h"
#include "world/material/Material.h"

Bush::Bush(int id, const std::string& texture, const Material* material)
    : Tile(id, texture, material) {
    setTicking(true);
    setShape(0.3f, 0, 0.3f, 0.7f, 0.6f, 0.7f);
}

Bush::Bush(int id, const std::string& texture) : Bush(id, texture, Material::plant) {}

bool Bush::isCubeShaped() { return false; }

bool Bush::isSolidRender() { return false; }

int Bush::getRenderShape() { return 1; }

int Bush::getRenderLayer() { return 1; }

AABB* Bush::getAABB(Level*, int, int, int) { return nullptr; }

// Virtual, so a subclass can change the accepted ground for placement and survival at once. The
// null checks allow for tiles that are not registered yet.
bool Bush::mayPlaceOn(int tileId) {
    return (Tile::grass != nullptr && tileId == Tile::grass->id) ||
           (Tile::dirt != nullptr && tileId == Tile::dirt->id) ||
           (Tile::farmland != nullptr && tileId == Tile::farmland->id);
}

bool Bush::mayPlace(Level* level, int x, int y, int z, unsigned char) {
    return mayPlaceOn(level->getTile(x, y - 1, z));
}

bool Bush::canSurvive(Level* level, int x, int y, int z) {
    // Either brightness 8 or more or a view of the sky is enough, so a plant under open sky
    // survives the dark.
    return (level->getRawBrightness(x, y, z) >= 8 || level->canSeeSky(x, y, z)) &&
           mayPlaceOn(level->getTile(x, y - 1, z));
}

void Bush::tick(Level* level, int x, int y, int z, Random*) { checkAlive(level, x, y, z); }

void Bush::neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                           int changedId) {
    Tile::neighborChanged(level, x, y, z, fromX, fromY, fromZ, changedId);
    checkAlive(level, x, y, z);
}

bool Bush::checkAlive(Level* level, int x, int y, int z) {
    if (canSurvive(level, x, y, z)) return true;
    // Drops come first because they depend on the data value, which is lost once the tile is
    // cleared.
    spawnResources(level, x, y, z, level->getData(x, y, z));
    level->setTile(x, y, z, 0, 3);
    return false;
}
