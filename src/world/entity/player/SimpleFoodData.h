#pragma once

class FoodItem;
class Player;

// The food the player has eaten and not yet turned into health.
class SimpleFoodData {
public:
    static constexpr int MAX_FOOD = 20;

    void eat(const FoodItem* item);
    void eat(int amount);
    // Heals a hurt player by all the food at once; a healthy player keeps it.
    void tick(Player* player);

    int food = 0;
};
