#pragma once

#include "network/Packet.h"

// Where a player stands (y is its feet) and where it looks.
class MovePlayerPacket : public Packet {
public:
    MovePlayerPacket() = default;
    MovePlayerPacket(int entityId, float x, float y, float z, float xRot, float yRot, float yHeadRot)
        : entityId(entityId), x(x), y(y), z(z), xRot(xRot), yRot(yRot), yHeadRot(yHeadRot) {}

    int entityId = 0;
    float x = 0, y = 0, z = 0;
    float xRot = 0, yRot = 0, yHeadRot = 0;
};
