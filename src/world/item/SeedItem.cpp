/*
 * Plants plantTile in the empty space above a soilTile block when its top face (1) is used,
 * spending one seed.
 */
#include "world/item/SeedItem.h"

#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

bool SeedItem::useOn(ItemInstance* stack, Player*, Level* level, int x, int y, int z, int face,
                     float, float, float) {
    if (face != 1 || level->getTile(x, y, z) != soilTile || !level->isEmptyTile(x, y + 1, z)) {
        return false;
    }
    level->setTile(x, y + 1, z, plantTile, 3);
    stack->count--;
    return true;
}
