/*
 * Runs a fence gate from one data value: facing in the low two bits, open in 4. Placement sets the
 * facing from the placer's yaw, and use flips the open bit and may turn the gate.
 */
#include "world/tile/FenceGateTile.h"

#include "math/Mth.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

namespace {

// Rounds yaw to the nearest quarter turn: 90 gives 1, and -90 gives -1, which the mask turns into
// 3.
int quadrant(float yaw) { return Mth::floor(yaw * 4.0f / 360.0f + 0.5f) & 3; }

} // namespace

FenceGateTile::FenceGateTile(int tileId, const std::string& texture, const Material* mat)
    : Tile(tileId, texture, mat) {}

bool FenceGateTile::isCubeShaped() { return false; }

int FenceGateTile::getRenderShape() { return 21; }

AABB* FenceGateTile::getAABB(Level* level, int x, int y, int z) {
    const int data = level->getData(x, y, z);
    // An open gate has no collision box.
    if ((data & 4) != 0) return nullptr;
    const float fx = (float)x, fy = (float)y, fz = (float)z;
    // The gate is closed here, so this is true for facings 1 and 3, which span z; 0 and 2 span x.
    if ((data & ~2) != 0) {
        aabb = AABB(fx + 0.375f, fy, fz, fx + 0.625f, fy + 1.5f, fz + 1);
    } else {
        aabb = AABB(fx, fy, fz + 0.375f, fx + 1, fy + 1.5f, fz + 0.625f);
    }
    return &aabb;
}

bool FenceGateTile::isSolidRender() { return false; }

bool FenceGateTile::mayPlace(Level* level, int x, int y, int z) {
    return level->getMaterial(x, y - 1, z)->isSolid() && Tile::mayPlace(level, x, y, z);
}

bool FenceGateTile::use(Level* level, int x, int y, int z, Player* player) {
    int d = level->getData(x, y, z);
    if ((d & 4) != 0) {
        d &= ~4;
    } else {
        const int p = player != nullptr ? quadrant(player->yaw) : 0;
        // Turns a gate that faces the player: facing 0 with player quadrant 2 becomes facing 2,
        // and opening stores 6.
        if ((d & 3) == ((p + 2) & 3)) d = (d & ~3) | p;
        d |= 4;
    }
    level->setData(x, y, z, d, 2);
    level->levelEvent(player, 1003, x, y, z, 0);
    return true;
}

int FenceGateTile::getPlacementDataValue(Level*, int, int, int, int, float, float, float,
                                         Mob* placer, int) {
    return placer != nullptr ? quadrant(placer->yaw) : 0;
}
