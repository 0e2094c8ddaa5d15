/*
 * Lets FoodItem do the eating, then overwrites the whole stack with one empty bowl.
 */
#include "world/item/BowlFoodItem.h"

#include "world/item/ItemInstance.h"

ItemInstance BowlFoodItem::useTimeDepleted(ItemInstance* stack, Level* level, Player* player) {
    FoodItem::useTimeDepleted(stack, level, player);
    *stack = ItemInstance(Item::bowl, 1, 0);
    return *stack;
}
