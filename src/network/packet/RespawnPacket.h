#pragma once

#include "network/Packet.h"

class Player;

// The player stands again at its respawn position.
class RespawnPacket : public Packet {
public:
    explicit RespawnPacket(Player* player);

    int entityId;
    float x, y, z;
};
