#pragma once

#include <string>
#include <vector>

#include "world/item/ItemInstance.h"

class Recipe;

// One entry of a crafting screen: a recipe, what the inventory holds of its
// result and of each needed stack, and whether it can be made.
class CItem {
public:
    // A needed stack (its count is per craft) and how many units of it the
    // inventory holds.
    class ReqItem {
    public:
        ReqItem(const ItemInstance& item, int available) : item(item), available(available) {}
        ReqItem(const ReqItem& other) = default;

        ItemInstance item;
        int available;
    };

    CItem(const ItemInstance& item, Recipe* recipe, const std::string& text)
        : item(item), recipe(recipe), text(text), sortText(text) {}

    ItemInstance item;
    Recipe* recipe;
    std::string text;
    std::string sortText;
    int ownedCount = 0;
    std::vector<ReqItem> neededItems;
    bool canCraft = false;
};
