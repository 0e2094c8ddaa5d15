#pragma once

#include "network/Packet.h"

// A player broke the tile at x, y, z.
class RemoveBlockPacket : public Packet {
public:
    RemoveBlockPacket() = default;
    RemoveBlockPacket(int entityId, int x, int y, int z) : entityId(entityId), x(x), y(y), z(z) {}

    int entityId = 0;
    int x = 0, y = 0, z = 0;
};
