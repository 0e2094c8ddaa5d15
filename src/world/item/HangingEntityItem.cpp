/*
 * Builds the painting first and then tests whether it can hang there, so each path that does not
 * hand it to the level has to delete it.
 */
#include "world/item/HangingEntityItem.h"

#include "world/entity/Entity.h"
#include "world/entity/EntityMaker.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

Entity* HangingEntityItem::createEntity(Level* level, int x, int y, int z, int dir) {
    if (entityType != PAINTING) return nullptr;
    return EntityMaker::get()->createPainting(level, x, y, z, dir);
}

bool HangingEntityItem::useOn(ItemInstance* stack, Player*, Level* level, int x, int y, int z,
                              int face, float, float, float) {
    // Floors, ceilings and faces from outside the six are refused before
    // they index the direction table.
    if (face < 2 || face > 5) return false;
    // Maps the side faces to directions: face 2 to 2, 3 to 0, 4 to 1 and 5 to 3. The first two
    // entries are never read.
    static const int FACING_DIRECTION[6] = {-1, -1, 2, 0, 1, 3};
    const int dir = FACING_DIRECTION[face];
    if (entityType != PAINTING) return true;
    Entity* hanging = createEntity(level, x, y, z, dir);
    if (hanging == nullptr) return true;
    // With no room for the painting the item is not spent, yet the use counts as handled.
    if (!EntityMaker::get()->survives(hanging)) {
        delete hanging;
        return true;
    }
    // On the client the painting serves only for the test above and is freed, while the stack is
    // still counted down.
    if (level->isClientSide || !level->addEntity(hanging)) delete hanging;
    stack->count--;
    return true;
}
