/*
 * Keeps farmland moist near water and turns it back to dirt when it dries out without a crop, is
 * fallen on or gets a solid tile above. The data value is the moisture, 7 after water is found,
 * and ticks count it down.
 */
#include "world/tile/FarmTile.h"

#include "world/level/Level.h"
#include "world/material/Material.h"

FarmTile::FarmTile(int id)
    : Tile(id, Material::dirt), sideTexture(getTextureUVCoordinateSet("dirt", 0)),
      wetTopTexture(getTextureUVCoordinateSet("farmland", 0)),
      dryTopTexture(getTextureUVCoordinateSet("farmland", 1)) {
    tex = wetTopTexture;
    setTicking(true);
    setShape(0, 0, 0, 1, 0.9375f, 1);
}

bool FarmTile::isCubeShaped() { return false; }

bool FarmTile::isSolidRender() { return false; }

const TextureUVCoordinateSet& FarmTile::getTexture(int face, int data) {
    // Only face 1, the top, shows moisture.
    if (face != 1) return sideTexture;
    return data > 0 ? wetTopTexture : dryTopTexture;
}

AABB* FarmTile::getAABB(Level*, int x, int y, int z) {
    // Collision fills the whole cell although the shape is 0.9375 high. The returned box is a
    // member that the next call overwrites.
    aabb = AABB((float)x, (float)y, (float)z, (float)(x + 1), (float)(y + 1), (float)(z + 1));
    return &aabb;
}

int FarmTile::getResource(int, Random* random) {
    return Tile::dirt != nullptr ? Tile::dirt->getResource(0, random) : 0;
}

void FarmTile::turnToDirt(Level* level, int x, int y, int z) {
    if (Tile::dirt != nullptr) level->setTile(x, y, z, Tile::dirt->id, 3);
}

void FarmTile::tick(Level* level, int x, int y, int z, Random*) {
    // Looks for water up to 4 tiles away on both horizontal axes, at this height and one above.
    for (int xx = x - 4; xx <= x + 4; xx++) {
        for (int yy = y; yy <= y + 1; yy++) {
            for (int zz = z - 4; zz <= z + 4; zz++) {
                if (level->getMaterial(xx, yy, zz) == Material::water) {
                    level->setData(x, y, z, 7, 2);
                    return;
                }
            }
        }
    }
    const int data = level->getData(x, y, z);
    // Without water, 7 falls to 0 in seven ticks and the eighth makes dirt, unless crops stand on
    // top; then it stays at 0.
    if (data > 0) {
        level->setData(x, y, z, data - 1, 2);
    } else if (Tile::crops == nullptr || level->getTile(x, y + 1, z) != Tile::crops->id) {
        turnToDirt(level, x, y, z);
    }
}

void FarmTile::fallOn(Level* level, int x, int y, int z, Entity*, float fallDistance) {
    if (level->isClientSide) return;
    // Falls of 0.5 or less never trample, a fall of 1 does so half the time, and 1.5 or more
    // always does.
    if (level->random.nextFloat() < fallDistance - 0.5f) turnToDirt(level, x, y, z);
}

void FarmTile::neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                               int changedId) {
    Tile::neighborChanged(level, x, y, z, fromX, fromY, fromZ, changedId);
    if (level->getMaterial(x, y + 1, z)->isSolid()) turnToDirt(level, x, y, z);
}
