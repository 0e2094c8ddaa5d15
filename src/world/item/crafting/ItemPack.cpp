/*
 * Stores unit counts under integer keys and converts between keys and stacks. Recipes and
 * inventories share the key rules, which is what makes their counts comparable.
 */
#include "world/item/crafting/ItemPack.h"

#include <algorithm>

#include "world/item/crafting/Recipe.h"

void ItemPack::add(int key, int n) { counts[key] += n; }

int ItemPack::getCount(int key) const {
    auto it = counts.find(key);
    return it != counts.end() ? it->second : 0;
}

std::vector<ItemInstance> ItemPack::getItemInstances() const {
    std::vector<ItemInstance> stacks;
    stacks.reserve(counts.size());
    for (const auto& [key, n] : counts) {
        ItemInstance stack = getItemInstanceForId(key);
        stack.count = n;
        stacks.push_back(stack);
    }
    return stacks;
}

int ItemPack::getMaxMultipliesOf(const ItemPack& need) const {
    if (need.counts.empty()) return MAX_MULTIPLIES;
    if (counts.empty()) return 0;
    int result = MAX_MULTIPLIES;
    for (const auto& [key, n] : need.counts) {
        auto have = counts.find(key);
        // The zero test also protects the division below. Holding 10 and 7 against needs of 3 and
        // 2 gives 3 and 3, so the result is 3.
        if (have == counts.end() || n == 0) return 0;
        const int times = have->second / n;
        if (times <= 0) return 0;
        result = std::min(result, times);
    }
    return result;
}

int ItemPack::getIdForItemInstance(const ItemInstance* stack) {
    const int id = stack->getId();
    if (Recipe::isAnyAuxValue(id) || stack->isDamageableItem()) return id * 512 - 1;
    return id * 512 + stack->getAuxValue();
}

int ItemPack::getIdForItemInstanceAnyAux(const ItemInstance* stack) {
    return stack->getId() * 512 - 1;
}

// Reverses the key formula for aux values from -256 to 255. Key 2559 has low bits 511, read as -1,
// and (2559 + 256) / 512 gives id 5; key 2562 gives id 5 with aux 2.
ItemInstance ItemPack::getItemInstanceForId(int key) {
    int aux = key & 511;
    if (aux >= 256) aux -= 512;
    return ItemInstance((key + 256) / 512, 1, aux);
}
