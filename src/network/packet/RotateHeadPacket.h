#pragma once

#include "network/Packet.h"

class Entity;

// A mob's head yaw, in 256ths of a turn.
class RotateHeadPacket : public Packet {
public:
    static constexpr int ID = 148;

    RotateHeadPacket() = default;
    // headYaw is already scaled to 256ths.
    RotateHeadPacket(Entity* entity, float headYaw);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    signed char headYaw = 0;
};
