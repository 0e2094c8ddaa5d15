/*
 * Stores a facing in data when placed and later uses it to choose the side that shows the carving.
 * The lit state only changes which picture faceTexture takes.
 */
#include "world/tile/PumpkinTile.h"

#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

PumpkinTile::PumpkinTile(int id, bool isLit)
    : DirectionalTile(id, Material::vegetable), lit(isLit),
      topTexture(getTextureUVCoordinateSet("pumpkin", 0)),
      sideTexture(getTextureUVCoordinateSet("pumpkin", 1)),
      faceTexture(getTextureUVCoordinateSet("pumpkin", isLit ? 3 : 2)) {}

const TextureUVCoordinateSet& PumpkinTile::getTexture(int face, int data) {
    if (face <= 1) return topTexture;
    // Data 0 puts the carving on face 3, data 1 on face 4. Data outside 0 to 3 shows plain sides
    // all round.
    static const int carvedFace[4] = {3, 4, 2, 5};
    if (data >= 0 && data <= 3 && face == carvedFace[data]) return faceTexture;
    return sideTexture;
}

int PumpkinTile::getPlacementDataValue(Level*, int, int, int, int, float, float, float,
                                       Mob* placer, int itemValue) {
    if (placer == nullptr) return itemValue;
    // Yaw 0 gives floor(2.5) = 2; yaw 180 gives floor(4.5) = 4, which the mask wraps to 0.
    // Negative yaw wraps the same way.
    return Mth::floor(placer->yaw * 4.0f / 360.0f + 2.5f) & 3;
}

bool PumpkinTile::mayPlace(Level* level, int x, int y, int z) {
    const int t = level->getTile(x, y, z);
    const bool open = t == 0 || level->getMaterial(x, y, z)->isReplaceable();
    return open && level->isTopSolidBlocking(x, y - 1, z);
}

void PumpkinTile::onPlace(Level*, int, int, int) {}
