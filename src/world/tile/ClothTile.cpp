/*
 * Textures wool by its data value and hands the same value to the dropped stack as its aux value.
 */
#include "world/tile/ClothTile.h"

#include "world/material/Material.h"

ClothTile::ClothTile(int id) : Tile(id, Material::cloth), woolTextures(getTextureItem("wool")) {
    tex = woolTextures.getUV(0);
}

const TextureUVCoordinateSet& ClothTile::getTexture(int, int data) {
    return data == 0 ? tex : woolTextures.getUV(data);
}

int ClothTile::getSpawnResourcesAuxValue(int data) { return data; }
