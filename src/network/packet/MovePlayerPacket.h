#pragma once

#include "network/Packet.h"

// Where a player stands (y is its feet) and where it looks.
class MovePlayerPacket : public Packet {
public:
    static constexpr int ID = 149;

    MovePlayerPacket() = default;
    MovePlayerPacket(int entityId, float x, float y, float z, float xRot, float yRot, float yHeadRot)
        : entityId(entityId), x(x), y(y), z(z), xRot(xRot), yRot(yRot), yHeadRot(yHeadRot) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    float x = 0, y = 0, z = 0;
    float xRot = 0;      // pitch
    float yRot = 0;      // yaw
    float yHeadRot = 0;  // head yaw
};
