/*
 * Tells three looks apart by data, for pictures and names alike, and passes data on as the aux
 * value of the drop so that the look is kept.
 */
#include "world/tile/QuartzBlockTile.h"

#include "world/item/ItemInstance.h"
#include "world/material/Material.h"

QuartzBlockTile::QuartzBlockTile(int id) : Tile(id, Material::stone) {
    for (int i = 0; i < 7; i++) textures[i] = getTextureUVCoordinateSet("quartz_block", i);
}

const TextureUVCoordinateSet& QuartzBlockTile::getTexture(int face, int data) {
    // Faces 2 and up are the sides. Of the three looks, only the plain one has different pictures
    // for top and bottom.
    if (face >= 2) {
        if (data == 1) return textures[5];
        if (data == 2) return textures[3];
        return textures[2];
    }
    if (data == 1) return textures[6];
    if (data == 2) return textures[4];
    return face == 1 ? textures[1] : textures[0];
}

int QuartzBlockTile::getSpawnResourcesAuxValue(int data) { return data; }

std::string QuartzBlockTile::getDescriptionId(const ItemInstance* stack) {
    // Only the low four bits count, so aux 17 is named like 1; a null stack gets the plain name.
    const int aux = stack != nullptr ? stack->getAuxValue() & 15 : 0;
    if (aux == 1) return TILE_DESCRIPTION_PREFIX + "quartzBlockChiseled";
    if (aux == 2) return TILE_DESCRIPTION_PREFIX + "quartzBlockPillar";
    return TILE_DESCRIPTION_PREFIX + "quartzBlock";
}
