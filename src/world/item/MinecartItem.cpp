/*
 * Using the item on a rail puts a cart at the centre of that block and takes one from the stack;
 * other tiles refuse the use.
 */
#include "world/item/MinecartItem.h"

#include "world/entity/Entity.h"
#include "world/entity/EntityMaker.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/tile/BaseRailTile.h"

bool MinecartItem::useOn(ItemInstance* stack, Player*, Level* level, int x, int y, int z, int,
                         float, float, float) {
    if (!BaseRailTile::isRail(level->getTile(x, y, z))) return false;
    if (!level->isClientSide) {
        Entity* cart = EntityMaker::get()->createMinecart(level, (float)x + 0.5f, (float)y + 0.5f,
                                                          (float)z + 0.5f, type);
        // A cart the level refuses still belongs to this method, so it is deleted here.
        if (cart != nullptr && !level->addEntity(cart)) delete cart;
    }
    stack->count--;
    return true;
}
