/*
 * Compares a laid-out recipe with the crafting grid. The constructor tallies the filled cells into
 * the pack that getMaxCraftCount() uses, while matching works on the cells themselves. The public
 * matches() slides the shape over the 3 x 3 positions and leaves each placement to the private
 * overload.
 */
#include "world/item/crafting/ShapedRecipe.h"

#include "world/item/crafting/CraftingContainer.h"

ShapedRecipe::ShapedRecipe(int w, int h, ItemInstance* cells,
                           const std::vector<ItemInstance>& res)
    : width(w), height(h), grid(cells), results(res) {
    for (int i = 0; i < width * height; i++) {
        const ItemInstance& cell = grid[i];
        if (cell.item != nullptr) pack.add(ItemPack::getIdForItemInstance(&cell), 1);
    }
}

int ShapedRecipe::getCraftingSize() {
    return width > 2 || height > 2 ? SIZE_3X3 : SIZE_2X2;
}

bool ShapedRecipe::matches(CraftingContainer* container) {
    if (width > 3) return false;
    // A 2 x 2 shape has four offsets, each tried mirrored and plain, so up to eight comparisons. A
    // height above 3 leaves the inner loop without a pass, and nothing matches.
    for (int ox = 0; ox <= 3 - width; ox++) {
        for (int oy = 0; oy <= 3 - height; oy++) {
            if (matches(container, ox, oy, true) || matches(container, ox, oy, false)) return true;
        }
    }
    return false;
}

bool ShapedRecipe::matches(CraftingContainer* container, int ox, int oy, bool mirrored) {
    // Visits all nine positions, not just those under the shape, so a stray item outside it fails
    // the match.
    for (int x = 0; x < 3; x++) {
        for (int y = 0; y < 3; y++) {
            const int cx = x - ox, cy = y - oy;
            const ItemInstance* expected = nullptr;
            if (cx >= 0 && cy >= 0 && cx < width && cy < height) {
                // Mirroring flips columns only: at width 3, column 0 reads cell 2.
                const ItemInstance& cell = mirrored ? getCell(width - 1 - cx, cy) : getCell(cx, cy);
                if (cell.item != nullptr) expected = &cell;
            }
            const ItemInstance* present = container->getItem(x, y);
            if ((present == nullptr) != (expected == nullptr)) return false;
            if (present == nullptr) continue;
            if (present->item != expected->item) return false;
            if (expected->getAuxValue() != -1 &&
                expected->getAuxValue() != present->getAuxValue()) {
                return false;
            }
        }
    }
    return true;
}
