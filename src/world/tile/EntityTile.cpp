/*
 * Ties a tile entity's life to its tile: onPlace creates one through newTileEntity and stores it
 * in the level, onRemove takes it out. The constructors mark the id in isEntityTile.
 */
#include "world/tile/EntityTile.h"

#include "world/level/Level.h"
#include "world/tile/entity/TileEntity.h"
#include "world/tile/entity/TileEntityFactory.h"

EntityTile::EntityTile(int tileId, const Material* mat) : Tile(tileId, mat) {
    // The range check keeps an out-of-range id from writing outside the table.
    if (tileId >= 0 && tileId < NUM_TILES) isEntityTile[tileId] = true;
}

EntityTile::EntityTile(int tileId, const std::string& texture, const Material* mat)
    : Tile(tileId, texture, mat) {
    if (tileId >= 0 && tileId < NUM_TILES) isEntityTile[tileId] = true;
}

void EntityTile::onPlace(Level* level, int x, int y, int z) {
    // The level takes ownership of what it stores.
    level->setTileEntity(x, y, z, newTileEntity().release());
}

void EntityTile::onRemove(Level* level, int x, int y, int z) { level->removeTileEntity(x, y, z); }

void EntityTile::triggerEvent(Level* level, int x, int y, int z, int b0, int b1) {
    TileEntity* te = level->getTileEntity(x, y, z);
    // Events are dropped when no tile entity is stored at the position.
    if (te != nullptr) te->triggerEvent(b0, b1);
}

std::unique_ptr<TileEntity> EntityTile::newTileEntity() {
    // getTileEntityType picks the kind, so a subclass need not override this method.
    return TileEntityFactory::createTileEntity(getTileEntityType());
}
