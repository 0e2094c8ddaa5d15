/*
 * Sets up a bench with separate textures for its bottom, top, x sides and z sides, and hands a use
 * of it to the player.
 */
#include "world/tile/StonecutterTile.h"

#include "world/entity/player/Player.h"
#include "world/material/Material.h"

StonecutterTile::StonecutterTile(int tileId) : Tile(tileId, Material::stone) {
    const TextureAtlasTextureItem& item = getTextureItem("stonecutter");
    zTexture = item.getUV(0);
    xTexture = item.getUV(1);
    topTexture = item.getUV(2);
    bottomTexture = item.getUV(3);
    // The inherited tex gets the z side, the same texture getTexture falls back to.
    tex = zTexture;
}

const TextureUVCoordinateSet& StonecutterTile::getTexture(int face) {
    switch (face) {
    case 0: return bottomTexture;
    case 1: return topTexture;
    case 4:
    case 5: return xTexture;
    default: return zTexture;
    }
}

// The player is dereferenced unchecked, so callers must pass one.
bool StonecutterTile::use(Level*, int x, int y, int z, Player* player) {
    player->startStonecutting(x, y, z);
    return true;
}
