/*
 * Throws a snowball: takes one from the stack unless the player has instabuild, plays the sound,
 * and spawns the entity outside client levels.
 */
#include "world/item/SnowballItem.h"

#include "world/entity/EntityMaker.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

ItemInstance* SnowballItem::use(ItemInstance* stack, Level* level, Player* player) {
    if (!player->abilities.instabuild) stack->count--;
    // A random value of 0 gives pitch 0.4 / 0.8 = 0.5, and a value near 1 gives about 0.4 / 1.2 =
    // 0.33.
    level->playSound(player, "random.bow", 0.5f, 0.4f / (Item::random.nextFloat() * 0.4f + 0.8f));
    if (!level->isClientSide) {
        Entity* thrown = EntityMaker::get()->createSnowball(level, player);
        // A refused entity still belongs to this method, so it is deleted here.
        if (thrown != nullptr && !level->addEntity(thrown)) delete thrown;
    }
    return stack;
}
