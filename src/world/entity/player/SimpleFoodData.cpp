/*
 * Stores food up to a cap, so 18 plus 5 gives 20, and spends it all in one heal once the player is
 * hurt.
 */
#include "world/entity/player/SimpleFoodData.h"

#include <algorithm>

#include "world/entity/player/Player.h"
#include "world/item/FoodItem.h"

void SimpleFoodData::eat(const FoodItem* item) {
    if (item != nullptr) eat(item->getNutrition());
}

void SimpleFoodData::eat(int amount) { food = std::min(food + amount, MAX_FOOD); }

void SimpleFoodData::tick(Player* player) {
    if (food == 0 || player == nullptr || !player->isHurt()) return;
    player->heal(food);
    food = 0;
}
