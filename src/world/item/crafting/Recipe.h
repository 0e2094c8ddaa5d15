#pragma once

#include <vector>

#include "world/item/ItemInstance.h"
#include "world/item/crafting/ItemPack.h"

class CraftingContainer;

// A crafting recipe: its result stacks and the pack of units one craft
// consumes.
class Recipe {
public:
    static constexpr int SIZE_2X2 = 0;
    static constexpr int SIZE_3X3 = 1;

    Recipe() = default;
    Recipe(const Recipe&) = delete;
    Recipe& operator=(const Recipe&) = delete;
    virtual ~Recipe() = default;

    virtual bool matches(CraftingContainer* grid) = 0;
    virtual ItemPack& getItemPack() { return pack; }
    virtual int getMaxCraftCount(ItemPack& have) = 0;
    virtual int size() = 0;
    virtual const std::vector<ItemInstance>& assemble(CraftingContainer* grid) = 0;
    virtual const std::vector<ItemInstance>& getResultItem() const = 0;
    virtual int getCraftingSize() = 0;

    // Whether crafting ignores the data value of this id: true for tiles but
    // wool, stone slabs, sandstone, logs and planks.
    static bool isAnyAuxValue(int id);

protected:
    ItemPack pack;
};
