/*
 * Cake whose data value decides its outline, its cut face and when it is used up. Each bite in use
 * raises the value by one, and updateShape then derives the narrower shape from it.
 */
#include "world/tile/CakeTile.h"

#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

CakeTile::CakeTile(int tileId) : Tile(tileId, Material::cake) {
    topTexture = getTextureUVCoordinateSet("cake_top", 0);
    bottomTexture = getTextureUVCoordinateSet("cake_bottom", 0);
    innerTexture = getTextureUVCoordinateSet("cake_inner", 0);
    sideTexture = getTextureUVCoordinateSet("cake_side", 0);
    tex = sideTexture;
}

void CakeTile::setSlicesShape(int eaten) {
    // Each slice moves the low x edge by 2/16 and leaves the others alone: 0 eaten starts at 1/16,
    // 3 eaten at 7/16 = 0.4375, 5 eaten at 11/16.
    setShape((1.0f + 2.0f * (float)eaten) / 16.0f, 0, 0.0625f, 0.9375f, 0.5f, 0.9375f);
}

bool CakeTile::isCubeShaped() { return false; }

void CakeTile::updateShape(LevelSource* source, int x, int y, int z) {
    setSlicesShape(source->getData(x, y, z));
}

void CakeTile::updateDefaultShape() { setSlicesShape(0); }

const TextureUVCoordinateSet& CakeTile::getTexture(int face, int data) {
    if (face == 1) return topTexture;
    if (face == 0) return bottomTexture;
    // Face 4 is the low x side, where slices are taken, so it shows the inside after the first
    // bite.
    if (face == 4 && data > 0) return innerTexture;
    return sideTexture;
}

bool CakeTile::isSolidRender() { return false; }

bool CakeTile::mayPlace(Level*, int, int, int, unsigned char face) { return face == 1; }

void CakeTile::neighborChanged(Level* level, int x, int y, int z, int, int, int, int) {
    if (!canSurvive(level, x, y, z)) level->removeTile(x, y, z);
}

int CakeTile::getResourceCount(Random*) { return 0; }

bool CakeTile::use(Level* level, int x, int y, int z, Player* player) {
    // A player who is invulnerable or not hurt eats nothing, yet the click still counts as
    // handled.
    if (player->abilities.invulnerable || !player->isHurt()) return true;
    player->foodData.eat(2);
    const int data = level->getData(x, y, z) + 1;
    // Data 5 is the last stored value; the sixth bite makes 6 and removes the tile instead.
    if (data > 5) level->removeTile(x, y, z);
    else level->setData(x, y, z, data, 2);
    return true;
}

bool CakeTile::canSurvive(Level* level, int x, int y, int z) {
    return level->getMaterial(x, y - 1, z)->isSolid();
}
