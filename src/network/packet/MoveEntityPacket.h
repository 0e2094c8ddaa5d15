#pragma once

#include "network/Packet.h"

// The base of the entity moves. The 144 form carries nothing; the PosRot
// form fills the position and rotation and reaches the same handler
// overload, which takes the rotation only when hasRot is set.
class MoveEntityPacket : public Packet {
public:
    static constexpr int ID = 144;

    MoveEntityPacket() = default;
    explicit MoveEntityPacket(bool hasRot) : hasRot(hasRot) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    float x = 0, y = 0, z = 0;
    float pitch = 0, yaw = 0;
    bool hasRot = false;
};
