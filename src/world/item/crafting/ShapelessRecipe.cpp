/*
 * Matches a set of ingredients wherever they lie in the grid. The constructor counts one unit per
 * listed stack into the pack behind getMaxCraftCount(), and matches() crosses entries off a list
 * of its own.
 */
#include "world/item/crafting/ShapelessRecipe.h"

#include <algorithm>

#include "world/item/crafting/CraftingContainer.h"

ShapelessRecipe::ShapelessRecipe(const std::vector<ItemInstance>& res,
                                 const std::vector<ItemInstance>& ingr)
    : results(res), ingredients(ingr) {
    for (const ItemInstance& stack : ingredients) {
        if (stack.item != nullptr) pack.add(ItemPack::getIdForItemInstance(&stack), 1);
    }
}

bool ShapelessRecipe::matches(CraftingContainer* container) {
    // A working copy, so the recipe's own list survives for the next call.
    std::vector<ItemInstance> left = ingredients;
    for (int y = 0; y < 3; y++) {
        for (int x = 0; x < 3; x++) {
            const ItemInstance* present = container->getItem(x, y);
            if (present == nullptr) continue;
            auto found = std::find_if(ingredients.begin(), ingredients.end(),
                                      [present](const ItemInstance& in) {
                                          return in.item == present->item &&
                                                 (in.getAuxValue() == -1 ||
                                                  in.getAuxValue() == present->getAuxValue());
                                      });
            // One item that fits no ingredient rejects the whole grid.
            if (found == ingredients.end()) return false;
            auto same = std::find(left.begin(), left.end(), *found);
            // Each occupied cell erases at most one entry, so an ingredient listed twice needs two
            // occupied cells before the list is empty.
            if (same != left.end()) left.erase(same);
        }
    }
    return left.empty();
}
