#pragma once

#include "network/Packet.h"

class Entity;

// Any other entity appears: id, kind, position (entity y) and the
// sender's data value; motion travels only when the data is positive.
class AddEntityPacket : public Packet {
public:
    static constexpr int ID = 140;

    AddEntityPacket() = default;
    AddEntityPacket(Entity* entity, int data);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    int type = 0;
    float x = 0, y = 0, z = 0;
    int data = 0;
    float motionX = 0, motionY = 0, motionZ = 0;
};
