#pragma once

#include <memory>
#include <vector>

#include "world/item/crafting/Recipe.h"

// A recipe laid out on a grid of up to 3 x 3 cells; each filled cell counts
// one unit of its stack.
class ShapedRecipe : public Recipe {
public:
    // Takes the width * height cells, row after row.
    ShapedRecipe(int width, int height, ItemInstance* grid,
                 const std::vector<ItemInstance>& results);

    bool matches(CraftingContainer* grid) override;
    int getMaxCraftCount(ItemPack& have) override { return have.getMaxMultipliesOf(pack); }
    int size() override { return width * height; }
    const std::vector<ItemInstance>& assemble(CraftingContainer*) override { return results; }
    const std::vector<ItemInstance>& getResultItem() const override { return results; }
    int getCraftingSize() override;
    virtual std::vector<ItemInstance> getItems() { return {}; }

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    const ItemInstance& getCell(int x, int y) const { return grid[y * width + x]; }

private:
    bool matches(CraftingContainer* grid, int ox, int oy, bool mirrored);

    int width;
    int height;
    std::unique_ptr<ItemInstance[]> grid;
    std::vector<ItemInstance> results;
};
