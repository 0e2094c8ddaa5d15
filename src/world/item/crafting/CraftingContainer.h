#pragma once

class ItemInstance;

// A crafting grid. Crafting here is decided by counts, so no grid is ever
// filled: every cell reads as empty.
class CraftingContainer {
public:
    CraftingContainer(int width = 3, int height = 3) : width(width), height(height) {}

    ItemInstance* getItem(int x, int y) const;

    int width;
    int height;
};
