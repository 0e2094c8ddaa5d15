/*
 * Declares the recipe kind that ignores position. Both lists are copied at construction; matches()
 * works from the ingredients, while getMaxCraftCount() relies on the inherited pack built from
 * them.
 */
#pragma once

#include <vector>

#include "world/item/crafting/Recipe.h"

// A recipe given as a list of ingredients, one unit each.
class ShapelessRecipe : public Recipe {
public:
    ShapelessRecipe(const std::vector<ItemInstance>& results,
                    const std::vector<ItemInstance>& ingredients);

    bool matches(CraftingContainer* grid) override;
    int getMaxCraftCount(ItemPack& have) override { return have.getMaxMultipliesOf(pack); }
    int size() override { return static_cast<int>(ingredients.size()); }
    const std::vector<ItemInstance>& assemble(CraftingContainer*) override { return results; }
    // The reference points into the recipe, so it is valid only while the recipe lives.
    const std::vector<ItemInstance>& getResultItem() const override { return results; }
    int getCraftingSize() override { return ingredients.empty() ? SIZE_3X3 : SIZE_2X2; }

    const std::vector<ItemInstance>& getIngredients() const { return ingredients; }

private:
    std::vector<ItemInstance> results;
    std::vector<ItemInstance> ingredients;
};
