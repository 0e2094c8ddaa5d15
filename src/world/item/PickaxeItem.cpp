/*
 * Sets a pickaxe's damage, digging speed and harvest rules. Stone and metal dig at full tool speed
 * by material, whether or not the tile is listed in the constructor; canDestroySpecial then
 * decides by tier.
 */
#include "world/item/PickaxeItem.h"

#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {
bool stoneOrMetal(const Tile* tile) {
    return tile->material == Material::stone || tile->material == Material::metal;
}
bool isOneOf(const Tile* tile, std::initializer_list<const Tile*> list) {
    for (const Tile* t : list) {
        // Tile statics may be null, so empty list entries are skipped.
        if (t != nullptr && t == tile) return true;
    }
    return false;
}
} // namespace

PickaxeItem::PickaxeItem(int number, const Item::Tier& t) : DiggerItem(number, t) {
    // A tier damage of 2 gives 4.
    attackDamage = t.damage + 2;
    setTiles({Tile::stoneBrick, Tile::stoneSlab, Tile::stoneSlabHalf, Tile::rock, Tile::sandStone,
              Tile::mossStone, Tile::ironOre, Tile::ironBlock, Tile::coalOre, Tile::goldBlock,
              Tile::goldOre, Tile::emeraldOre, Tile::emeraldBlock, Tile::ice, Tile::lapisOre,
              Tile::lapisBlock, Tile::redStoneOre, Tile::redStoneOre_lit});
}

float PickaxeItem::getDestroySpeed(ItemInstance* stack, Tile* tile) {
    if (tile != nullptr && stoneOrMetal(tile)) return speed;
    return DiggerItem::getDestroySpeed(stack, tile);
}

bool PickaxeItem::canDestroySpecial(const Tile* tile) {
    if (tile == nullptr) return false;
    const int level = tier.level;
    // Tiles with a tier demand must be tested before the material fallback at the end, which
    // ignores the tier. A level 1 pickaxe passes for iron ore but not for gold ore.
    if (isOneOf(tile, {Tile::obsidian, Tile::glowingObsidian})) return level == 3;
    if (isOneOf(tile, {Tile::emeraldBlock, Tile::emeraldOre, Tile::goldBlock, Tile::goldOre})) {
        return level >= 2;
    }
    if (isOneOf(tile, {Tile::ironBlock, Tile::ironOre, Tile::lapisBlock, Tile::lapisOre})) {
        return level > 0;
    }
    if (isOneOf(tile, {Tile::redStoneOre, Tile::redStoneOre_lit})) return level >= 2;
    // Other stone and metal tiles, of whatever tier; anything else is refused.
    return stoneOrMetal(tile);
}
