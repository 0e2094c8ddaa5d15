/*
 * Chooses drops by comparing this with the registered ore pointers, so one class serves several
 * ores; an ore that matches none of them drops its own id.
 */
#include "world/tile/OreTile.h"

#include "math/Random.h"
#include "world/item/Item.h"
#include "world/material/Material.h"

namespace {
int idOf(const Item* item) { return item != nullptr ? item->id : 0; }
} // namespace

OreTile::OreTile(int id, const std::string& texture) : Tile(id, texture, Material::stone) {}

int OreTile::getResource(int, Random*) {
    if (Tile::coalOre == this) return idOf(Item::coal);
    if (Tile::emeraldOre == this) return idOf(Item::emerald);
    if (isLapis()) return idOf(Item::dye_powder);
    return id;
}

int OreTile::getResourceCount(Random* random) {
    // The remainder is 0 to 4, so lapis drops 4 to 8.
    return isLapis() ? 4 + (int)(random->genrand_int32() % 5u) : 1;
}

int OreTile::getSpawnResourcesAuxValue(int) { return isLapis() ? 4 : 0; }
