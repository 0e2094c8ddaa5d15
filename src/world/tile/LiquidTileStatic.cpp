/*
 * Keeps a settled liquid idle until a neighbour changes, then hands the cell to the flowing form,
 * which must be registered at id - 1.
 */
#include "world/tile/LiquidTileStatic.h"

#include "world/level/Level.h"
#include "world/material/Material.h"

LiquidTileStatic::LiquidTileStatic(int id, const Material* mat, const std::string& top,
                                   const std::string& side)
    : LiquidTile(id, mat, top, side) {
    setTicking(false);
    if (mat == Material::lava) setTicking(true);
}

void LiquidTileStatic::tick(Level* level, int x, int y, int z, Random* random) {
    if (isLava()) _trySpreadFire(level, x, y, z, random);
}

bool LiquidTileStatic::canTickChange(Level*, int, int, int) { return isLava(); }

void LiquidTileStatic::neighborChanged(Level* level, int x, int y, int z, int, int, int, int) {
    updateLiquid(level, x, y, z);
    // Skipped when updateLiquid has just hardened the lava, or the new block would be overwritten.
    if (level->getTile(x, y, z) == id) setDynamic(level, x, y, z);
}

void LiquidTileStatic::setDynamic(Level* level, int x, int y, int z) {
    const int data = level->getData(x, y, z);
    level->setTileAndDataNoUpdate(x, y, z, id - 1, data);
    level->setTilesDirty(x, y, z, x, y, z);
    // Scheduled under the flowing id, whose tick recomputes the depth.
    level->addToTickNextTick(x, y, z, id - 1, getTickDelay());
}
