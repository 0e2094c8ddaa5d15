#include "network/packet/RespawnPacket.h"

#include "world/entity/player/Player.h"

RespawnPacket::RespawnPacket(Player* player)
    : entityId(player->entityId), x(player->x), y(player->y), z(player->z) {}
