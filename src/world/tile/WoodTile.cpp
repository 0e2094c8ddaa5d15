#include "world/tile/WoodTile.h"

#include "world/material/Material.h"

WoodTile::WoodTile(int id) : Tile(id, Material::wood), planks(getTextureItem("planks")) {}

// A type beyond the entry's sets shows its last set (the atlas entry's rule).
const TextureUVCoordinateSet& WoodTile::getTexture(int, int data) { return planks.getUV(data); }

std::string WoodTile::getTypeDescriptionId(int data) {
    return WOOD_NAMES[data >= 0 && data < 4 ? data : 0];
}

int WoodTile::getSpawnResourcesAuxValue(int data) { return data; }
