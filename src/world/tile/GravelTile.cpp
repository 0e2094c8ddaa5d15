/*
 * Drops flint instead of gravel when a draw is divisible by ten; without a flint item, gravel
 * drops itself.
 */
#include "world/tile/GravelTile.h"

#include "math/Random.h"
#include "world/item/Item.h"

GravelTile::GravelTile(int id, const std::string& texture) : HeavyTile(id, texture) {}

int GravelTile::getResource(int, Random* random) {
    if (random->genrand_int32() % 10u == 0 && Item::flint != nullptr) return Item::flint->id;
    return id;
}
