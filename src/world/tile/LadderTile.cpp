/*
 * Hangs a thin plate on the side of a solid block. The data value, 2 to 5, names the face the
 * ladder looks out of, and setPlateShape, isHeld and getPlacementDataValue all rely on that same
 * numbering. A ladder whose holding block goes away drops itself.
 */
#include "world/tile/LadderTile.h"

#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

LadderTile::LadderTile(int tileId, const std::string& texture, const Material* mat)
    : Tile(tileId, texture, mat) {}

bool LadderTile::isCubeShaped() { return false; }

int LadderTile::getRenderShape() { return 8; }

// The plate lies against the holding block: data 2 fills z 0.875 to 1 and is held from z + 1. The
// shape belongs to the tile object that all ladders of this id share, so both box methods set it
// again right before using it.
void LadderTile::setPlateShape(int data) {
    constexpr float T = 0.125f;
    switch (data) {
    case 2: setShape(0, 0, 1 - T, 1, 1, 1); break;
    case 3: setShape(0, 0, 0, 1, 1, T); break;
    case 4: setShape(1 - T, 0, 0, 1, 1, 1); break;
    case 5: setShape(0, 0, 0, T, 1, 1); break;
    default: break;
    }
}

AABB* LadderTile::getAABB(Level* level, int x, int y, int z) {
    setPlateShape(level->getData(x, y, z));
    return Tile::getAABB(level, x, y, z);
}

AABB LadderTile::getTileAABB(Level* level, int x, int y, int z) {
    setPlateShape(level->getData(x, y, z));
    return Tile::getTileAABB(level, x, y, z);
}

bool LadderTile::isSolidRender() { return false; }

bool LadderTile::mayPlace(Level* level, int x, int y, int z, unsigned char) {
    return level->isSolidBlockingTile(x - 1, y, z) || level->isSolidBlockingTile(x + 1, y, z) ||
           level->isSolidBlockingTile(x, y, z - 1) || level->isSolidBlockingTile(x, y, z + 1);
}

bool LadderTile::isHeld(Level* level, int x, int y, int z, int data) {
    switch (data) {
    case 2: return level->isSolidBlockingTile(x, y, z + 1);
    case 3: return level->isSolidBlockingTile(x, y, z - 1);
    case 4: return level->isSolidBlockingTile(x + 1, y, z);
    case 5: return level->isSolidBlockingTile(x - 1, y, z);
    // Any other data counts as not held, so such a ladder drops at the next neighbour change.
    default: return false;
    }
}

int LadderTile::getPlacementDataValue(Level* level, int x, int y, int z, int face, float, float,
                                      float, Mob*, int itemValue) {
    int d = itemValue;
    // Takes the first side that holds, in the order 2 to 5. mayPlace accepts the cell only if one
    // of these four does.
    if (d == 0) {
        for (int candidate : {2, 3, 4, 5}) {
            if (isHeld(level, x, y, z, candidate)) {
                d = candidate;
                break;
            }
        }
    }
    // The clicked face wins if its block holds: with blocks at z + 1 and x - 1 the scan picks 2,
    // but a click on face 5 gives 5.
    if (face >= 2 && face <= 5 && isHeld(level, x, y, z, face)) d = face;
    return d;
}

void LadderTile::neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY,
                                 int fromZ, int changedId) {
    if (!isHeld(level, x, y, z, level->getData(x, y, z))) {
        popResource(level, x, y, z, ItemInstance(this));
        level->setTile(x, y, z, 0, 3);
    }
    // The base class hears of the change even when the ladder has just been removed.
    Tile::neighborChanged(level, x, y, z, fromX, fromY, fromZ, changedId);
}

int LadderTile::getResourceCount(Random*) { return 1; }

int LadderTile::getRenderLayer() { return 1; }
