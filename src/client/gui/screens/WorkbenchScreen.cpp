/*
 * Drops recipes without results before looking at the first one, then keeps those whose first
 * result isn't a stonecutter item.
 */
#include "client/gui/screens/WorkbenchScreen.h"

#include "world/item/crafting/CraftingFilters.h"
#include "world/item/crafting/Recipe.h"

bool WorkbenchScreen::filterRecipe(const Recipe& recipe) {
    const auto& results = recipe.getResultItem();
    return !results.empty() && !CraftingFilters::isStonecutterItem(results[0]);
}
