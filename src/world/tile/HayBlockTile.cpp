/*
 * Picks the bale's picture by direction: 0 shows the end, all others the side, whatever the data.
 */
#include "world/tile/HayBlockTile.h"

#include "world/material/Material.h"

HayBlockTile::HayBlockTile(int id)
    : RotatedPillarTile(id, Material::dirt), endTexture(getTextureUVCoordinateSet("hayblock", 0)),
      sideTexture(getTextureUVCoordinateSet("hayblock", 1)) {}

const TextureUVCoordinateSet& HayBlockTile::getDirTexture(int dir, int) {
    return dir == 0 ? endTexture : sideTexture;
}
