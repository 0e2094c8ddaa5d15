/*
 * Keeps a recipe when its first result is a stonecutter item; a recipe without results is left out
 * before that result is read.
 */
#include "client/gui/screens/StonecutterScreen.h"

#include "world/item/crafting/CraftingFilters.h"
#include "world/item/crafting/Recipe.h"

StonecutterScreen::StonecutterScreen() : PaneCraftingScreen(1) { setSingleCategoryAndIcon(Mask, Icon); }

bool StonecutterScreen::filterRecipe(const Recipe& recipe) {
    const auto& results = recipe.getResultItem();
    return !results.empty() && CraftingFilters::isStonecutterItem(results[0]);
}
