/*
 * Gives top and bottom their own pictures and leaves the sides to MultiTextureTile.
 */
#include "world/tile/SandStoneTile.h"

#include "world/material/Material.h"

SandStoneTile::SandStoneTile(int id, const std::string& texture)
    : MultiTextureTile(id, texture, Material::stone),
      topTexture(getTextureUVCoordinateSet("sandstone", 3)),
      bottomTexture(getTextureUVCoordinateSet("sandstone", 4)) {
    randomizedFaces = 3;
}

const TextureUVCoordinateSet& SandStoneTile::getTexture(int face, int data) {
    if (face == 1) return topTexture;
    // Only data 0 or below shows the separate bottom picture; other variants repeat the top one.
    if (face == 0) return data <= 0 ? bottomTexture : topTexture;
    return MultiTextureTile::getTexture(face, data);
}
