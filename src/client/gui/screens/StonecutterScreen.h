#pragma once

#include "client/gui/screens/PaneCraftingScreen.h"

// Crafting of the stone and sand products alone, at full size, in a single
// tab.
class StonecutterScreen : public PaneCraftingScreen {
public:
    StonecutterScreen();

    bool filterRecipe(const Recipe& recipe) override;

    static constexpr int Mask = 1;
    static constexpr int Icon = 5;
};
