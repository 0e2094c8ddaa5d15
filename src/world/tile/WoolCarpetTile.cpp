/*
 * Lays a sheet a sixteenth of a tile high on whatever non-empty tile is below. The shape is the
 * same for all data, and the pictures come from the cloth tile. Neighbour changes lead to
 * checkCanSurvive, which drops the carpet once the cell below is empty.
 */
#include "world/tile/WoolCarpetTile.h"

#include "world/level/Level.h"
#include "world/material/Material.h"

WoolCarpetTile::WoolCarpetTile(int tileId) : Tile(tileId, Material::cloth) {
    updateShape(0);
    setTicking(true);
}

void WoolCarpetTile::updateShape(int) { setShape(0, 0, 0, 1, 0.0625f, 1); }

bool WoolCarpetTile::isCubeShaped() { return false; }

void WoolCarpetTile::updateShape(LevelSource*, int, int, int) { updateShape(0); }

void WoolCarpetTile::updateDefaultShape() { updateShape(0); }

bool WoolCarpetTile::shouldRenderFace(LevelSource* source, int x, int y, int z, int face) {
    // The top lies at 0.0625, inside the cell, so a tile above never hides it.
    return face == 1 || Tile::shouldRenderFace(source, x, y, z, face);
}

const TextureUVCoordinateSet& WoolCarpetTile::getTexture(int face, int data) {
    return Tile::cloth != nullptr ? Tile::cloth->getTexture(face, data) : tex;
}

AABB* WoolCarpetTile::getAABB(Level*, int x, int y, int z) {
    // Entities stand on the floor of the cell: the box has no height.
    aabb = AABB((float)x + minX, (float)y + minY, (float)z + minZ, (float)x + maxX, (float)y,
                (float)z + maxZ);
    // The box is a member, so the pointer stays owned by the tile and the next call overwrites its
    // contents.
    return &aabb;
}

bool WoolCarpetTile::isSolidRender() { return false; }

bool WoolCarpetTile::mayPlace(Level* level, int x, int y, int z) {
    // Both the base rule and the support below must hold.
    return Tile::mayPlace(level, x, y, z) && canSurvive(level, x, y, z);
}

void WoolCarpetTile::neighborChanged(Level* level, int x, int y, int z, int, int, int, int) {
    checkCanSurvive(level, x, y, z);
}

float WoolCarpetTile::getThickness() { return 0.07f; }

bool WoolCarpetTile::canSurvive(Level* level, int x, int y, int z) {
    return !level->isEmptyTile(x, y - 1, z);
}

bool WoolCarpetTile::checkCanSurvive(Level* level, int x, int y, int z) {
    if (canSurvive(level, x, y, z)) return true;
    // The data is read for the drop before removeTile clears the cell.
    spawnResources(level, x, y, z, level->getData(x, y, z));
    level->removeTile(x, y, z);
    return false;
}

int WoolCarpetTile::getSpawnResourcesAuxValue(int data) { return data; }
