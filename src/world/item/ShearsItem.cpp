/*
 * Gives shears their digging speeds, harvest rule and wear.
 */
#include "world/item/ShearsItem.h"

#include "world/item/ItemInstance.h"
#include "world/tile/Tile.h"

namespace {
// Two nulls don't count as a match, so a tile that was never created matches nothing.
bool is(const Tile* tile, const Tile* named) { return tile != nullptr && named != nullptr && tile == named; }
} // namespace

ShearsItem::ShearsItem(int number) : Item(number) {
    maxStackSize = 1;
    maxDamage = 238;
}

float ShearsItem::getDestroySpeed(ItemInstance*, Tile* tile) {
    // Web and leaves go at 15, cloth at 5, the rest at 1.
    if (is(tile, Tile::web) || is(tile, Tile::leaves)) return 15.0f;
    if (is(tile, Tile::cloth)) return 5.0f;
    return 1.0f;
}

bool ShearsItem::canDestroySpecial(const Tile* tile) { return is(tile, Tile::web); }

bool ShearsItem::mineBlock(ItemInstance* stack, int tileId, int, int, int, Mob* miner) {
    // Cloth digs faster too but costs no durability, so it is absent here.
    const bool wears = (Tile::leaves != nullptr && tileId == Tile::leaves->id) ||
                       (Tile::web != nullptr && tileId == Tile::web->id);
    if (!wears) return false;
    stack->hurtAndBreak(1, miner);
    return true;
}
