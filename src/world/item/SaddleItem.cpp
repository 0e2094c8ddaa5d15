/*
 * A player's hit is forwarded to interactEnemy, whose empty body leaves the stack and the mob as
 * they were.
 */
#include "world/item/SaddleItem.h"

#include "world/entity/player/Player.h"

void SaddleItem::hurtEnemy(ItemInstance* stack, Mob* target, Mob* attacker) {
    if (attacker != nullptr && attacker->isPlayer()) {
        interactEnemy(stack, target, static_cast<Player*>(attacker));
    }
}

void SaddleItem::interactEnemy(ItemInstance*, Mob*, Player*) {}
