/*
 * Makes the block drop yellowDust, or id 0 while unset.
 */
#include "world/tile/LightGemTile.h"

#include "math/Random.h"
#include "world/item/Item.h"

LightGemTile::LightGemTile(int id, std::string texture, const Material* material)
    : Tile(id, std::move(texture), material) {
    randomizedFaces = 255;
}

int LightGemTile::getResource(int, Random*) {
    return Item::yellowDust != nullptr ? Item::yellowDust->id : 0;
}

// A draw of 5 leaves remainder 2, so four drop.
int LightGemTile::getResourceCount(Random* random) {
    return 2 + (int)(random->genrand_int32() % 3u);
}
