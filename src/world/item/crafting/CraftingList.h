#pragma once

#include <vector>

#include "world/item/crafting/CItem.h"
#include "world/item/crafting/ItemPack.h"

class FillingContainer;
class Recipe;

// The entries of a crafting screen and crafting by counts: which recipes it
// lists, what the inventory holds of every needed stack, which entries can
// be made, and making one.
class CraftingList {
public:
    // size: Recipe::SIZE_2X2 for the inventory's own crafting, SIZE_3X3 for
    // a workbench or stonecutter; the stonecutter lists only stone and sand
    // results, the others everything else.
    CraftingList(int size, bool stonecutter);

    // One entry per candidate recipe, named by its first result.
    void build(const std::vector<Recipe*>& recipes);
    // Counts the inventory's storage slots (from 9 on: the hotbar only
    // mirrors them) and refreshes every entry, then sorts the entries:
    // craftable first, then by sort text.
    void recheck(FillingContainer& inventory);
    // Makes one craft of the entry when it can be made: takes the needed
    // units, adds the results (what does not fit is dropped) and rechecks.
    bool craft(size_t entry, FillingContainer& inventory);

    // The units of every key that the inventory's storage slots hold.
    static ItemPack countInventory(FillingContainer& inventory);
    // Refreshes one entry's owned count, needed stacks and craftable flag
    // from a count of the inventory.
    static void recount(CItem& entry, const ItemPack& have);
    // One craft of the entry in a single step: the needed units are counted
    // again from the inventory itself (the entry may be stale), taken, and
    // only when all of them were taken are the results added (what does not
    // fit is dropped). A shortfall gives back what was taken and makes
    // nothing. True when the results were made.
    static bool makeOnce(const CItem& entry, FillingContainer& inventory);

    std::vector<CItem>& getEntries() { return entries; }

private:
    bool accepts(Recipe* recipe) const;

    int size;
    bool stonecutter;
    std::vector<CItem> entries;
};
