#pragma once

#include "client/gui/screens/PaneCraftingScreen.h"

// Crafting of everything but the stonecutter's products. Size 1 (the
// workbench) lists the 2×2 and 3×3 recipes, size 0 (the inventory's own
// crafting) only the 2×2 ones.
class WorkbenchScreen : public PaneCraftingScreen {
public:
    explicit WorkbenchScreen(int craftingSize) : PaneCraftingScreen(craftingSize) {}

    bool filterRecipe(const Recipe& recipe) override;
};
