/*
 * Sets a shovel's damage and the tiles it digs; only the two snow tiles pass canDestroySpecial.
 */
#include "world/item/ShovelItem.h"

#include "world/tile/Tile.h"

ShovelItem::ShovelItem(int number, const Item::Tier& t) : DiggerItem(number, t) {
    // One above the tier's damage, so a tier of 2 gives 3.
    attackDamage = t.damage + 1;
    setTiles({Tile::grass, Tile::dirt, Tile::sand, Tile::gravel, Tile::topSnow, Tile::snow,
              Tile::clay, Tile::farmland});
}

bool ShovelItem::canDestroySpecial(const Tile* tile) {
    return tile != nullptr &&
           ((Tile::topSnow != nullptr && tile == Tile::topSnow) ||
            (Tile::snow != nullptr && tile == Tile::snow));
}
