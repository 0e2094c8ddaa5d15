/*
 * Lists the recipes a crafting screen offers and crafts them by counting units instead of matching
 * a grid. build fills the entries, recheck counts the inventory once and updates and sorts them,
 * and craft makes one and rechecks. New entries start as not craftable, so craft refuses them
 * until recheck has run.
 */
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
    // The empty check has to come before the filter below, and before build, since both read the
    // first result.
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
            // Only the sort key gets the prefix; the shown text stays as it is.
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

void CraftingList::recount(CItem& entry, const ItemPack& have) {
    entry.ownedCount = have.getCount(ItemPack::getIdForItemInstance(&entry.item));
    entry.neededItems.clear();
    entry.canCraft = true;
    if (entry.recipe == nullptr) return;
    for (const ItemInstance& needed : entry.recipe->getItemPack().getItemInstances()) {
        const int id = needed.getId();
        int available = 0;
        // Either the id pools all its data under one key, or the recipe names an exact aux, so a
        // single lookup is enough.
        if (Recipe::isAnyAuxValue(id) || needed.getAuxValue() != -1) {
            available = have.getCount(ItemPack::getIdForItemInstance(&needed));
        } else {
            // One of the tiles told apart by data, wanted with any data.
            for (int aux = 0; aux < 16; aux++) available += have.getCount(id * 512 + aux);
        }
        entry.neededItems.emplace_back(needed, available);
        // Each need is compared with the full count on its own. Two needs that overlap, such as
        // any data and data 0 of one id, can both pass on the same units; makeOnce catches that as
        // a shortfall.
        if (available < needed.count) entry.canCraft = false;
    }
}

void CraftingList::recheck(FillingContainer& inventory) {
    const ItemPack have = countInventory(inventory);
    for (CItem& entry : entries) recount(entry, have);
    // The stable sort keeps entries with equal keys in their previous relative order.
    std::stable_sort(entries.begin(), entries.end(), [](const CItem& a, const CItem& b) {
        if (a.canCraft != b.canCraft) return a.canCraft;
        return a.sortText < b.sortText;
    });
}

// The recheck may reorder the entries, so an index is good for one call only and must be looked up
// again afterwards.
bool CraftingList::craft(size_t index, FillingContainer& inventory) {
    if (index >= entries.size() || !entries[index].canCraft) return false;
    const CItem entry = entries[index];
    const bool made = makeOnce(entry, inventory);
    recheck(inventory);
    return made;
}

bool CraftingList::makeOnce(const CItem& entry, FillingContainer& inventory) {
    if (entry.recipe == nullptr) return false;
    CItem fresh = entry;
    // Works on a copy, because the caller's entry is const and its counts may be out of date.
    recount(fresh, countInventory(inventory));
    if (!fresh.canCraft) return false;
    std::vector<ItemInstance> taken;
    bool shortfall = false;
    for (const CItem::ReqItem& req : fresh.neededItems) {
        ItemInstance wanted = req.item;
        // If 4 of any data are wanted and 3 plain ones are held, the call leaves 1. The 3 go on
        // the refund list, and the general removal below looks for the last one.
        if (Tile::sandStone != nullptr && wanted.getId() == Tile::sandStone->id && wanted.getAuxValue() == -1) {
            // Plain sandstone goes first.
            ItemInstance plain(wanted.getId(), wanted.count, 0);
            const int left = inventory.removeResource(plain, true);
            plain.count = wanted.count - left;
            if (plain.count > 0) taken.push_back(plain);
            wanted.count = left;
        }
        if (wanted.count <= 0) continue;
        // The return value is what could not be removed, so the difference from the wanted count
        // is what must be refunded on failure.
        const int left = inventory.removeResource(wanted, false);
        if (left > 0) shortfall = true;
        ItemInstance removed = wanted;
        removed.count = wanted.count - left;
        // What an any-data removal took is given back as data 0.
        if (removed.getAuxValue() == -1) removed.setAuxValue(0);
        if (removed.count > 0) taken.push_back(removed);
        if (shortfall) break;
    }
    const std::vector<ItemInstance>& results = entry.recipe->getResultItem();
    // Refunds and results go through the same loop: a shortfall hands back the taken stacks, and
    // success hands out every result of the recipe.
    for (const ItemInstance& stack : shortfall ? taken : results) {
        ItemInstance given = stack;
        // add works on a local copy, and whatever count is left in it after a failed add is
        // dropped.
        if (!inventory.add(&given) && given.count > 0) inventory.doDrop(&given, false);
    }
    return !shortfall;
}
