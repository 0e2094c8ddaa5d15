/*
 * Implements a melee item whose damage and durability come from its tier. Hitting costs 1 point of
 * wear and mining costs 2, and webs are the one tile it digs at high speed.
 */
#include "world/item/WeaponItem.h"

#include "world/item/ItemInstance.h"
#include "world/tile/Tile.h"

namespace {
bool isWeb(const Tile* tile) { return tile != nullptr && Tile::web != nullptr && tile == Tile::web; }
} // namespace

// The tier's damage is added to a base of 4, so a tier with damage 2 attacks for 6.
WeaponItem::WeaponItem(int number, const Item::Tier& t)
    : Item(number), tier(t), attackDamage(t.damage + 4) {
    maxStackSize = 1;
    maxDamage = t.uses;
}

ItemInstance* WeaponItem::use(ItemInstance* stack, Level*, Player*) { return stack; }

float WeaponItem::getDestroySpeed(ItemInstance*, Tile* tile) { return isWeb(tile) ? 15.0f : 1.5f; }

bool WeaponItem::canDestroySpecial(const Tile* tile) { return isWeb(tile); }

void WeaponItem::hurtEnemy(ItemInstance* stack, Mob*, Mob* attacker) {
    stack->hurtAndBreak(1, attacker);
}

bool WeaponItem::mineBlock(ItemInstance* stack, int, int, int, int, Mob* miner) {
    stack->hurtAndBreak(2, miner);
    return true;
}
