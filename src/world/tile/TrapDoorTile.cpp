/*
 * Runs a hinged plate whose data holds the hinge side and an open bit. The box is worked out from
 * that data by _setShape, which the shape, collision and ray methods call before relying on the
 * tile's bounds. Hand use and signals both flip the same bit, through use and setOpen. A neighbour
 * change checks the hinge block first and looks at signals only if the plate still hangs.
 */
#include "world/tile/TrapDoorTile.h"

#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

namespace {

// The hinge block of a hinge side.
void hingeOffset(int side, int& dx, int& dz) {
    // Side 2 gives dx = 1, so a trapdoor at x = 10 hangs on the block at x = 11.
    dx = side == 2 ? 1 : side == 3 ? -1 : 0;
    dz = side == 0 ? 1 : side == 1 ? -1 : 0;
}

} // namespace

TrapDoorTile::TrapDoorTile(int tileId, const Material* mat) : Tile(tileId, mat) {
    tex = getTextureUVCoordinateSet(mat == Material::wood ? "trapdoor" : "iron_bars", 0);
    setShape(0, 0, 0, 1, 1, 1);
}

bool TrapDoorTile::attachesTo(int tileId) {
    if (tileId <= 0 || tileId >= NUM_TILES || Tile::tiles[tileId] == nullptr) return false;
    Tile* tile = Tile::tiles[tileId];
    // The glowstone and half slab tiles are matched by identity, whatever their material or shape
    // reports.
    return (tile->material->isSolidBlocking() && tile->isCubeShaped()) || tile == Tile::lightGem ||
           tile == Tile::stoneSlabHalf || tile == Tile::woodSlabHalf ||
           tile->getRenderShape() == 10;
}

void TrapDoorTile::_setShape(int data) {
    constexpr float T = 0.1875f;
    // Closed, the plate covers the floor of the cell to a height of 0.1875, whichever side the
    // hinge is on.
    if (!isOpen(data)) {
        setShape(0, 0, 0, 1, T, 1);
        return;
    }
    // Open, the plate stands against its hinge block: side 0 fills z from 0.8125 to 1, touching
    // the block at z + 1.
    switch (data & 3) {
    case 0: setShape(0, 0, 1 - T, 1, 1, 1); break;
    case 1: setShape(0, 0, 0, 1, 1, T); break;
    case 2: setShape(1 - T, 0, 0, 1, 1, 1); break;
    default: setShape(0, 0, 0, T, 1, 1); break;
    }
}

bool TrapDoorTile::isCubeShaped() { return false; }

int TrapDoorTile::getRenderShape() { return 0; }

void TrapDoorTile::updateShape(LevelSource* source, int x, int y, int z) {
    _setShape(source->getData(x, y, z));
}

// Uses no position or data: a flat plate centred at half height, 0.1875 thick like the placed one.
void TrapDoorTile::updateDefaultShape() { setShape(0, 0.40625f, 0, 1, 0.59375f, 1); }

AABB* TrapDoorTile::getAABB(Level* level, int x, int y, int z) {
    // The bounds are shared by all trapdoors of this tile, so they are set again for this position
    // before the base builds the box.
    _setShape(level->getData(x, y, z));
    return Tile::getAABB(level, x, y, z);
}

AABB TrapDoorTile::getTileAABB(Level* level, int x, int y, int z) {
    _setShape(level->getData(x, y, z));
    return Tile::getTileAABB(level, x, y, z);
}

HitResult TrapDoorTile::clip(Level* level, int x, int y, int z, const Vec3& from,
                             const Vec3& to) {
    _setShape(level->getData(x, y, z));
    return Tile::clip(level, x, y, z, from, to);
}

bool TrapDoorTile::isSolidRender() { return false; }

int TrapDoorTile::getRenderLayer() { return 1; }

bool TrapDoorTile::mayPlace(Level* level, int x, int y, int z, unsigned char face) {
    switch (face) {
    // The top and bottom of a block offer no hinge side.
    case 0:
    case 1: return false;
    case 2: return attachesTo(level->getTile(x, y, z + 1));
    case 3: return attachesTo(level->getTile(x, y, z - 1));
    case 4: return attachesTo(level->getTile(x + 1, y, z));
    case 5: return attachesTo(level->getTile(x - 1, y, z));
    default: return attachesTo(level->getTile(x, y, z));
    }
}

int TrapDoorTile::getPlacementDataValue(Level*, int, int, int, int face, float, float, float,
                                        Mob*, int) {
    switch (face) {
    // These values must agree with mayPlace and hingeOffset: face 3 tests z - 1 and side 1 hangs
    // there. Face 2 falls to the default, 0.
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    default: return 0;
    }
}

bool TrapDoorTile::use(Level* level, int x, int y, int z, Player* player) {
    // A metal trapdoor reports the use as handled but does not move; only setOpen changes it.
    if (material == Material::metal) return true;
    const int data = level->getData(x, y, z);
    // Flipping bit 4 keeps the hinge bits: 2 becomes 6, and 6 becomes 2 again.
    level->setData(x, y, z, data ^ 4, 2);
    level->levelEvent(player, 1003, x, y, z, 0);
    return true;
}

void TrapDoorTile::attack(Level* level, int x, int y, int z, Player* player) {
    use(level, x, y, z, player);
}

void TrapDoorTile::setOpen(Level* level, int x, int y, int z, bool open) {
    const int data = level->getData(x, y, z);
    // Without this check a repeated signal would toggle the plate back and send the event again.
    if (isOpen(data) == open) return;
    level->setData(x, y, z, data ^ 4, 2);
    level->levelEvent(nullptr, 1003, x, y, z, 0);
}

void TrapDoorTile::neighborChanged(Level* level, int x, int y, int z, int, int, int,
                                   int changedId) {
    if (level->isClientSide) return;
    const int data = level->getData(x, y, z);
    int dx, dz;
    hingeOffset(data & 3, dx, dz);
    // A lost hinge ends the call here, before any signal handling could write data to the cleared
    // cell.
    if (!attachesTo(level->getTile(x + dx, y, z + dz))) {
        level->setTile(x, y, z, 0, 3);
        popResource(level, x, y, z, ItemInstance(Tile::trapdoor != nullptr ? Tile::trapdoor : this));
        return;
    }
    const bool signal = level->hasNeighborSignal(x, y, z);
    const bool fromSignalSource = changedId > 0 && changedId < NUM_TILES &&
                                  Tile::tiles[changedId] != nullptr &&
                                  Tile::tiles[changedId]->isSignalSource();
    // Other neighbour changes must not close a trapdoor opened by hand. Id 0 counts because a
    // removed signal source leaves air behind.
    if (signal || changedId == 0 || fromSignalSource) setOpen(level, x, y, z, signal);
}
