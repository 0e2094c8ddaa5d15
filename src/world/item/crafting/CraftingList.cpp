#include "world/item/crafting/CraftingList.h"

#include <algorithm>

#include "world/inventory/FillingContainer.h"
#include "world/item/Item.h"
#include "world/item/crafting/CraftingFilters.h"
#include "world/item/crafting/Recipe.h"
#include "world/tile/Tile.h"

CraftingList::CraftingList(int craftingSize, bool isStonecutter)
    : size(craftingSize), stonecutter(isStonecutter) {}

bool CraftingList::accepts(Recipe* recipe) const {
    if (recipe->getCraftingSize() > size || recipe->getResultItem().empty()) return false;
    return !stonecutter || CraftingFilters::isStonecutterItem(recipe->getResultItem()[0]);
}

void CraftingList::build(const std::vector<Recipe*>& recipes) {
    entries.clear();
    for (Recipe* recipe : recipes) {
        if (!accepts(recipe)) continue;
        const ItemInstance& result = recipe->getResultItem()[0];
        CItem entry(result, recipe, result.item != nullptr ? result.getName() : std::string());
        // Wool and dyes sort as groups.
        if (Tile::cloth != nullptr && result.tile == Tile::cloth) {
            entry.sortText = "Wool " + entry.sortText;
        } else if (Item::dye_powder != nullptr && result.item == Item::dye_powder) {
            entry.sortText = "ZDye " + entry.sortText;
        }
        entries.push_back(entry);
    }
}

ItemPack CraftingList::countInventory(FillingContainer& inventory) {
    ItemPack have;
    for (int i = inventory.getLinkedSlotsCount(); i < inventory.getContainerSize(); i++) {
        const ItemInstance* stack = inventory.getItem(i);
        if (stack != nullptr) have.add(ItemPack::getIdForItemInstance(stack), stack->count);
    }
    return have;
}

void CraftingList::recheck(FillingContainer& inventory) {
    const ItemPack have = countInventory(inventory);
    for (CItem& entry : entries) {
        entry.ownedCount = have.getCount(ItemPack::getIdForItemInstance(&entry.item));
        entry.neededItems.clear();
        entry.canCraft = true;
        for (const auto& [key, n] : entry.recipe->getItemPack().counts) {
            ItemInstance needed = ItemPack::getItemInstanceForId(key);
            needed.count = n;
            const int id = needed.getId();
            int available = 0;
            if (Recipe::isAnyAuxValue(id) || needed.getAuxValue() != -1) {
                available = have.getCount(key);
            } else {
                // One of the tiles told apart by data, wanted with any data.
                for (int aux = 0; aux < 16; aux++) available += have.getCount(id * 512 + aux);
            }
            entry.neededItems.emplace_back(needed, available);
            if (available < n) entry.canCraft = false;
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const CItem& a, const CItem& b) {
        if (a.canCraft != b.canCraft) return a.canCraft;
        return a.sortText < b.sortText;
    });
}

bool CraftingList::craft(size_t index, FillingContainer& inventory) {
    if (index >= entries.size() || !entries[index].canCraft) return false;
    const CItem entry = entries[index];
    for (const CItem::ReqItem& req : entry.neededItems) {
        ItemInstance wanted = req.item;
        if (Tile::sandStone != nullptr && wanted.getId() == Tile::sandStone->id &&
            wanted.getAuxValue() == -1) {
            // Plain sandstone goes first.
            ItemInstance plain(wanted.getId(), wanted.count, 0);
            wanted.count = inventory.removeResource(plain, true);
        }
        if (wanted.count > 0) inventory.removeResource(wanted);
    }
    for (const ItemInstance& result : entry.recipe->getResultItem()) {
        ItemInstance made = result;
        if (!inventory.add(&made) && made.count > 0) inventory.doDrop(&made, false);
    }
    recheck(inventory);
    return true;
}
