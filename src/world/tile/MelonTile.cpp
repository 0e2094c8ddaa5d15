/*
 * Draws a block with separate end and side textures that drops melon items, or id 0 while
 * Item::melon is unset.
 */
#include "world/tile/MelonTile.h"

#include "math/Random.h"
#include "world/item/Item.h"
#include "world/material/Material.h"

MelonTile::MelonTile(int id)
    : Tile(id, Material::vegetable), sideTexture(getTextureUVCoordinateSet("melon", 0)),
      topTexture(getTextureUVCoordinateSet("melon", 1)) {}

const TextureUVCoordinateSet& MelonTile::getTexture(int face) {
    return face <= 1 ? topTexture : sideTexture;
}

const TextureUVCoordinateSet& MelonTile::getTexture(LevelSource*, int, int, int, int face) {
    return getTexture(face);
}

int MelonTile::getResource(int, Random*) { return Item::melon != nullptr ? Item::melon->id : 0; }

// The remainder is 0 to 4, so a draw of 12 gives 3 + 2 = 5.
int MelonTile::getResourceCount(Random* random) { return 3 + (int)(random->genrand_int32() % 5u); }
