/*
 * Picks one of four stored pictures by face and hands a use of the table over to the player's
 * crafting.
 */
#include "world/tile/WorkbenchTile.h"

#include "world/entity/player/Player.h"
#include "world/material/Material.h"

WorkbenchTile::WorkbenchTile(int tileId) : Tile(tileId, Material::wood) {
    bottomTexture = getTextureUVCoordinateSet("planks", 0);
    const TextureAtlasTextureItem& item = getTextureItem("crafting_table");
    topTexture = item.getUV(0);
    xTexture = item.getUV(1);
    zTexture = item.getUV(2);
    // The base's single picture is set to the one that faces 2 and 3 show.
    tex = zTexture;
}

const TextureUVCoordinateSet& WorkbenchTile::getTexture(int face) {
    switch (face) {
    case 0: return bottomTexture;
    case 1: return topTexture;
    case 4:
    case 5: return xTexture;
    default: return zTexture;
    }
}

bool WorkbenchTile::use(Level*, int x, int y, int z, Player* player) {
    player->startCrafting(x, y, z, 1);
    // Reports the use as handled.
    return true;
}
