#include "world/tile/WoodSlabTile.h"

#include "world/material/Material.h"

WoodSlabTile::WoodSlabTile(int id, bool full)
    : SlabTile(id, "planks", full, Material::wood), planks(getTextureItem("planks")) {}

// A type beyond the entry's sets shows its last set (the atlas entry's rule).
const TextureUVCoordinateSet& WoodSlabTile::getTexture(int, int data) {
    return planks.getUV(data & 7);
}

int WoodSlabTile::getResource(int, Random*) {
    return Tile::woodSlabHalf != nullptr ? Tile::woodSlabHalf->id : id;
}

int WoodSlabTile::getSpawnResourcesAuxValue(int data) { return data & 7; }

std::string WoodSlabTile::getTypeDescriptionId(int data) {
    const int type = data & 7;
    return WOOD_NAMES[type < 4 ? type : 0];
}
