/*
 * Finds players by connection or entity id, and applies a respawn through the id alone. The
 * sender's guid is ignored there, so an unknown id moves nobody instead of falling back to the
 * sender's own player.
 */
#include "network/NetEventCallback.h"

#include "network/packet/RespawnPacket.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"

Player* NetEventCallback::findPlayer(Level* level, const RakNet::RakNetGUID* guid) {
    if (level == nullptr || guid == nullptr) return nullptr;
    for (Player* player : level->players) {
        if (player != nullptr && player->owner == *guid) return player;
    }
    return nullptr;
}

Player* NetEventCallback::findPlayer(Level* level, int entityId) {
    if (level == nullptr) return nullptr;
    Entity* entity = level->getEntity(entityId);
    // The static_cast checks nothing itself, so isPlayer has to be asked first.
    return entity != nullptr && entity->isPlayer() ? static_cast<Player*>(entity) : nullptr;
}

Player* NetEventCallback::findPlayer(Level* level, int entityId, const RakNet::RakNetGUID* guid) {
    if (entityId != -1) {
        // An id that belongs to something other than a player also falls through to the guid.
        if (Player* player = findPlayer(level, entityId)) return player;
    }
    return guid != nullptr ? findPlayer(level, guid) : nullptr;
}

void NetEventCallback::handle(Level* level, const RakNet::RakNetGUID&, RespawnPacket* packet) {
    if (packet == nullptr || packet->entityId == -1) return;
    Player* player = findPlayer(level, packet->entityId);
    if (player == nullptr) return;
    // Only the position comes from the packet; the player keeps its current facing.
    player->moveTo(packet->x, packet->y, packet->z, player->yaw, player->pitch);
    player->reset();
    player->resetPos(true);
}
