#pragma once

class ItemInstance;

// Which recipe results the stonecutter lists.
class CraftingFilters {
public:
    // Stone and sand tiles, except lapis, furnace, the stonecutter itself and
    // the wooden stone-slab kind.
    static bool isStonecutterItem(const ItemInstance& stack);
};
