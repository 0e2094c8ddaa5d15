/*
 * Keeps the effective tiles as a list and as flags by tile id; digging speed is read from the
 * flags, so changes must go through setTiles.
 */
#include "world/item/DiggerItem.h"

#include "world/item/ItemInstance.h"
#include "world/tile/Tile.h"

DiggerItem::DiggerItem(int number, const Item::Tier& t)
    : Item(number), speed(t.speed), tier(t), attackDamage(t.damage + 2) {
    maxStackSize = 1;
    maxDamage = t.uses;
    setTiles({});
}

void DiggerItem::setTiles(const std::vector<Tile*>& list) {
    for (bool& flag : effective) flag = false;
    for (const Tile* tile : list) {
        // Null tiles and ids outside the 256 flags are skipped here, though they stay in the list.
        if (tile != nullptr && tile->id >= 0 && tile->id < 256) effective[tile->id] = true;
    }
    tiles = list;
}

bool DiggerItem::isEffective(const Tile* tile) const {
    return tile != nullptr && tile->id >= 0 && tile->id < 256 && effective[tile->id];
}

float DiggerItem::getDestroySpeed(ItemInstance*, Tile* tile) {
    return isEffective(tile) ? speed : 1.0f;
}

int DiggerItem::getAttackDamage(Entity*) { return attackDamage; }

// A hit wears the tool by 2, a mined block by 1.
void DiggerItem::hurtEnemy(ItemInstance* stack, Mob*, Mob* attacker) {
    stack->hurtAndBreak(2, attacker);
}

bool DiggerItem::mineBlock(ItemInstance* stack, int, int, int, int, Mob* miner) {
    stack->hurtAndBreak(1, miner);
    return true;
}
