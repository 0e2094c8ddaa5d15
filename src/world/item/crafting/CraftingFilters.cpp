/*
 * Decides by tile and material whether a stack belongs in the stonecutter's list; stacks without a
 * tile are refused.
 */
#include "world/item/crafting/CraftingFilters.h"

#include "world/item/ItemInstance.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

bool CraftingFilters::isStonecutterItem(const ItemInstance& stack) {
    const Tile* tile = stack.tile;
    if (tile == nullptr) return false;
    if (tile == Tile::lapisBlock || tile == Tile::furnace || tile == Tile::stonecutterBench) {
        return false;
    }
    // All slab kinds share one tile, so this exception has to look at the aux value.
    if (tile == Tile::stoneSlabHalf && stack.getAuxValue() == 2) return false;
    return tile->material == Material::stone || tile->material == Material::sand;
}
