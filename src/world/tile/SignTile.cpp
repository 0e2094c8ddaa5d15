/*
 * Serves standing and wall signs, told apart by isStanding. For a wall sign, data 2 to 5 gives
 * both the thin box set in updateShape and the supporting block tested in neighborChanged, so the
 * two switches have to agree on each number.
 */
#include "world/tile/SignTile.h"

#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

SignTile::SignTile(int tileId, bool standing)
    : EntityTile(tileId, Material::wood), isStanding(standing) {
    tex = getTextureUVCoordinateSet("planks", 0);
    setShape(0.25f, 0, 0.25f, 0.75f, 1, 0.75f);
}

bool SignTile::isCubeShaped() { return false; }

int SignTile::getRenderShape() { return -1; }

void SignTile::updateShape(LevelSource* source, int x, int y, int z) {
    // A standing sign keeps the box set in the constructor.
    if (isStanding) return;
    setShape(0, 0, 0, 1, 1, 1);
    constexpr float Y0 = 0.28125f, Y1 = 0.78125f, T = 0.125f;
    switch (source->getData(x, y, z)) {
    // Data 2 gives a plate from z 0.875 to 1, flat against the block at z + 1.
    case 2: setShape(0, Y0, 1 - T, 1, Y1, 1); break;
    case 3: setShape(0, Y0, 0, 1, Y1, T); break;
    case 4: setShape(1 - T, Y0, 0, 1, Y1, 1); break;
    case 5: setShape(0, Y0, 0, T, Y1, 1); break;
    default: break;
    }
}

AABB* SignTile::getAABB(Level*, int, int, int) { return nullptr; }

AABB SignTile::getTileAABB(Level* level, int x, int y, int z) {
    // The shape is held by the tile object that all cells share, so it has to be set for this cell
    // before the base class builds the box.
    updateShape(level, x, y, z);
    return Tile::getTileAABB(level, x, y, z);
}

bool SignTile::isSolidRender() { return false; }

bool SignTile::isPathfindable(LevelSource*, int, int, int) { return true; }

int SignTile::getTileEntityType() { return 4; }

void SignTile::neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY,
                               int fromZ, int changedId) {
    const int data = level->getData(x, y, z);
    bool remove;
    if (isStanding) {
        remove = !level->getMaterial(x, y - 1, z)->isSolid();
    } else {
        int hx = x, hz = z;
        switch (data) {
        case 2: hz++; break;
        case 3: hz--; break;
        case 4: hx++; break;
        case 5: hx--; break;
        default: break;
        }
        // Data outside 2 to 5 names no supporting block, so such a wall sign is removed without
        // looking at a material.
        remove = data < 2 || data > 5 || !level->getMaterial(hx, y, hz)->isSolid();
    }
    if (remove) {
        // Uses the data read on entry, before the cell is cleared.
        spawnResources(level, x, y, z, data, 1.0f);
        level->setTile(x, y, z, 0, 3);
    }
    Tile::neighborChanged(level, x, y, z, fromX, fromY, fromZ, changedId);
}

int SignTile::getResource(int, Random*) { return Item::sign != nullptr ? Item::sign->id : 0; }
