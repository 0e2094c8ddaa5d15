/*
 * Keeps a torch attached to one supporting neighbour, whose direction is stored in the tile data.
 * Placement takes the direction from the clicked face, and onPlace searches for a support when the
 * data is still 0. Neighbour changes first ask whether any support is left and then whether the
 * stored one is. The stored direction also selects the flame position and the box used for ray
 * tests.
 */
#include "world/tile/TorchTile.h"

#include "math/Vec3.h"
#include "world/level/Level.h"

TorchTile::TorchTile(int id, const std::string& texture, const Material* material)
    : Tile(id, texture, material) {
    // Ticks let a torch whose data is still 0 try again to find its direction.
    setTicking(true);
}

bool TorchTile::isCubeShaped() { return false; }

bool TorchTile::isSolidRender() { return false; }

int TorchTile::getRenderShape() { return 2; }

int TorchTile::getRenderLayer() { return 0; }

AABB* TorchTile::getAABB(Level*, int, int, int) { return nullptr; }

bool TorchTile::isConnection(Level* level, int x, int y, int z) {
    if (level->isSolidBlockingTile(x, y, z)) return true;
    const int t = level->getTile(x, y, z);
    return (Tile::fence != nullptr && t == Tile::fence->id) ||
           (Tile::glass != nullptr && t == Tile::glass->id) ||
           (Tile::cobbleWall != nullptr && t == Tile::cobbleWall->id);
}

bool TorchTile::mayPlace(Level* level, int x, int y, int z) {
    // Sides need a solid-blocking tile; only the floor also accepts the extra tiles of
    // isConnection.
    return level->isSolidBlockingTile(x - 1, y, z) || level->isSolidBlockingTile(x + 1, y, z) ||
           level->isSolidBlockingTile(x, y, z - 1) || level->isSolidBlockingTile(x, y, z + 1) ||
           isConnection(level, x, y - 1, z);
}

int TorchTile::getPlacementDataValue(Level* level, int x, int y, int z, int face, float, float,
                                     float, Mob*, int itemValue) {
    // The support lies behind the clicked face, so the data is 6 - face: clicking face 5 of a
    // block puts that block at x - 1 and gives 1.
    if (face == 1 && isConnection(level, x, y - 1, z)) return 5;
    if (face == 2 && level->isSolidBlockingTile(x, y, z + 1)) return 4;
    if (face == 3 && level->isSolidBlockingTile(x, y, z - 1)) return 3;
    if (face == 4 && level->isSolidBlockingTile(x + 1, y, z)) return 2;
    if (face == 5 && level->isSolidBlockingTile(x - 1, y, z)) return 1;
    // Reached for face 0 or when the clicked side gives no support; a value of 0 leaves the choice
    // to onPlace.
    return itemValue;
}

void TorchTile::onPlace(Level* level, int x, int y, int z) {
    // A direction already chosen from the clicked face is kept.
    if (level->getData(x, y, z) == 0) {
        int data = 0;
        // The first match wins, so walls come before the floor: with blocks at both x - 1 and y -
        // 1 the torch gets 1, not 5.
        if (level->isSolidBlockingTile(x - 1, y, z)) data = 1;
        else if (level->isSolidBlockingTile(x + 1, y, z)) data = 2;
        else if (level->isSolidBlockingTile(x, y, z - 1)) data = 3;
        else if (level->isSolidBlockingTile(x, y, z + 1)) data = 4;
        else if (isConnection(level, x, y - 1, z)) data = 5;
        if (data != 0) level->setData(x, y, z, data, 2);
    }
    checkCanSurvive(level, x, y, z);
}

void TorchTile::tick(Level* level, int x, int y, int z, Random*) {
    if (level->getData(x, y, z) == 0) onPlace(level, x, y, z);
}

void TorchTile::neighborChanged(Level* level, int x, int y, int z, int, int, int, int) {
    // On false the torch has lost every support and may already be dropped; going on would read
    // the data of a cleared cell.
    if (!checkCanSurvive(level, x, y, z)) return;
    const int data = level->getData(x, y, z);
    bool drop = false;
    // Another support does not save a torch from losing its own: with data 1 and the block at x -
    // 1 gone, it drops even if the floor below is solid.
    switch (data) {
    case 1: drop = !level->isSolidBlockingTile(x - 1, y, z); break;
    case 2: drop = !level->isSolidBlockingTile(x + 1, y, z); break;
    case 3: drop = !level->isSolidBlockingTile(x, y, z - 1); break;
    case 4: drop = !level->isSolidBlockingTile(x, y, z + 1); break;
    case 5: drop = !isConnection(level, x, y - 1, z); break;
    default: break;
    }
    if (drop) {
        spawnResources(level, x, y, z, data);
        level->setTile(x, y, z, 0, 3);
    }
}

void TorchTile::animateTick(Level* level, int x, int y, int z, Random*) {
    const int data = level->getData(x, y, z);
    float px = (float)x + 0.5f, py = (float)y + 0.7f, pz = (float)z + 0.5f;
    if (data >= 1 && data <= 4) {
        // A wall torch's flame is higher and nearer its wall: data 1 gives x + 0.23 and y + 0.92.
        py += 0.22f;
        if (data == 1) px -= 0.27f;
        if (data == 2) px += 0.27f;
        if (data == 3) pz -= 0.27f;
        if (data == 4) pz += 0.27f;
    }
    level->addParticle(ParticleType(3), px, py, pz, 0, 0, 0, 0);
    level->addParticle(ParticleType(5), px, py, pz, 0, 0, 0, 0);
}

HitResult TorchTile::clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to) {
    // The shape is a member of the tile object, not of the position, so it must be set from this
    // position's data before Tile::clip uses it.
    switch (level->getData(x, y, z) & 7) {
    case 1: setShape(0, 0.2f, 0.35f, 0.3f, 0.8f, 0.65f); break;
    case 2: setShape(0.7f, 0.2f, 0.35f, 1, 0.8f, 0.65f); break;
    case 3: setShape(0.35f, 0.2f, 0, 0.65f, 0.8f, 0.3f); break;
    case 4: setShape(0.35f, 0.2f, 0.7f, 0.65f, 0.8f, 1); break;
    default: setShape(0.4f, 0, 0.4f, 0.6f, 0.6f, 0.6f); break;
    }
    return Tile::clip(level, x, y, z, from, to);
}

bool TorchTile::checkCanSurvive(Level* level, int x, int y, int z) {
    if (mayPlace(level, x, y, z)) return true;
    // Drops and clears only while the cell still holds this torch, so another tile there is left
    // alone.
    if (level->getTile(x, y, z) == id) {
        spawnResources(level, x, y, z, level->getData(x, y, z));
        level->setTile(x, y, z, 0, 3);
    }
    return false;
}
