/*
 * Starts the eating in use; the item is spent and the healing given only in useTimeDepleted.
 */
#include "world/item/FoodItem.h"

#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

ItemInstance* FoodItem::use(ItemInstance* stack, Level*, Player* player) {
    // Food cannot be started by a player who is invulnerable or not hurt.
    if (player->abilities.invulnerable || !player->isHurt()) return stack;
    player->startUsingItem(*stack, getMaxUseDuration());
    return stack;
}

ItemInstance FoodItem::useTimeDepleted(ItemInstance* stack, Level* level, Player* player) {
    stack->count--;
    player->heal(nutrition);
    if (level != nullptr) {
        level->playSound(player, "random.burp", 0.5f, level->random.nextFloat() * 0.1f + 0.9f);
    }
    // Returns a copy taken after the count has dropped.
    return *stack;
}
