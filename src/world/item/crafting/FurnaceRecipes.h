#pragma once

#include <map>

#include "world/item/ItemInstance.h"

// The smelting table: input item id to the stack one unit yields. The aux
// value of the input is never looked at.
class FurnaceRecipes {
public:
    FurnaceRecipes(const FurnaceRecipes&) = delete;
    FurnaceRecipes& operator=(const FurnaceRecipes&) = delete;

    static FurnaceRecipes* getInstance();
    static void teardownFurnaceRecipes();

    // A second recipe for an id keeps the first.
    void addFurnaceRecipe(int inputId, const ItemInstance& result);
    // The empty stack when the id does not smelt.
    ItemInstance getResult(int inputId) const;
    bool isFurnaceItem(int inputId) const;
    const std::map<int, ItemInstance>& getRecipes() const { return recipes; }

    static FurnaceRecipes* instance;

private:
    FurnaceRecipes();

    std::map<int, ItemInstance> recipes;
};
