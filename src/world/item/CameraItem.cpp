/*
 * Creates the camera entity at the player's position and returns the stack unspent.
 */
#include "world/item/CameraItem.h"

#include "world/entity/EntityMaker.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"

ItemInstance* CameraItem::use(ItemInstance* stack, Level* level, Player* player) {
    Entity* camera =
        EntityMaker::get()->createTripodCamera(level, player, player->x, player->y, player->z);
    // A camera the level refuses still belongs to this method and must be freed.
    if (camera != nullptr && !level->addEntity(camera)) delete camera;
    return stack;
}
