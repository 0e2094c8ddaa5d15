/*
 * Picks one picture of a single atlas entry by data, falling back to the inherited tex when data
 * is negative or reaches textureCount.
 */
#include "world/tile/MultiTextureTile.h"

MultiTextureTile::MultiTextureTile(int id, std::string texture, const Material* material)
    : Tile(id, material), textures(getTextureItem(texture)), textureCount(textures.getUVCount()) {}

const TextureUVCoordinateSet& MultiTextureTile::getTexture(int, int data) {
    return data >= 0 && data < textureCount ? textures.getUV(data) : tex;
}

int MultiTextureTile::getSpawnResourcesAuxValue(int data) { return data; }
