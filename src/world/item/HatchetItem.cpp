/*
 * Adds to DiggerItem a speed rule based on material.
 */
#include "world/item/HatchetItem.h"

#include "world/material/Material.h"
#include "world/tile/Tile.h"

HatchetItem::HatchetItem(int number, const Item::Tier& t) : DiggerItem(number, t) {
    // Replaces the damage of t.damage + 2 set by the base constructor.
    attackDamage = t.damage + 3;
    setTiles({Tile::wood, Tile::bookshelf, Tile::treeTrunk, Tile::chest, Tile::woodSlab,
              Tile::woodSlabHalf});
}

float HatchetItem::getDestroySpeed(ItemInstance* stack, Tile* tile) {
    // Wooden tiles get full speed even when they are missing from the list above.
    if (tile != nullptr && tile->material == Material::wood) return speed;
    return DiggerItem::getDestroySpeed(stack, tile);
}
