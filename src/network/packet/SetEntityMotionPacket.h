#pragma once

#include "network/Packet.h"

class Entity;

// An entity's motion in tiles a tick; it travels in 8000ths, within +-3.9.
class SetEntityMotionPacket : public Packet {
public:
    static constexpr int ID = 168;

    SetEntityMotionPacket() = default;
    explicit SetEntityMotionPacket(Entity* entity);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    float xd = 0, yd = 0, zd = 0;
};
