/*
 * Seats a player in an empty cart, mounting only on the host; a click by the present rider still
 * counts as handled.
 */
#include "world/entity/item/MinecartRideable.h"

#include "world/entity/player/Player.h"
#include "world/level/Level.h"

bool MinecartRideable::interactWithPlayer(Player* player) {
    if (player == nullptr) return false;
    if (rider == player) return true;
    if (rider != nullptr) return false;
    if (level != nullptr && !level->isClientSide) player->ride(this);
    return true;
}
