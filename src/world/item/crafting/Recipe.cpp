/*
 * Answers false for ids above 255 and for five tiles whose data crafting must tell apart, skipping
 * unset tile pointers.
 */
#include "world/item/crafting/Recipe.h"

#include "world/tile/Tile.h"

bool Recipe::isAnyAuxValue(int id) {
    if (id > 255) return false;
    const Tile* byData[] = {Tile::cloth, Tile::stoneSlabHalf, Tile::sandStone, Tile::treeTrunk,
                            Tile::wood};
    for (const Tile* t : byData) {
        if (t != nullptr && t->id == id) return false;
    }
    return true;
}
