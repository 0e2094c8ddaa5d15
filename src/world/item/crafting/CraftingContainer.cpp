/*
 * Answers null for every cell, printing a notice when x is not negative and y lies within the
 * height.
 */
#include "world/item/crafting/CraftingContainer.h"

#include <cstdio>

ItemInstance* CraftingContainer::getItem(int x, int y) const {
    if (x >= 0 && y >= 0 && y < height) {
        std::printf("CraftingContainer::getItem - not implemented <!>\n");
    }
    return nullptr;
}
