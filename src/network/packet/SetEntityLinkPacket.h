#pragma once

#include "network/Packet.h"

// Type 0: the rider rides the ridden entity; a ridden id that names no
// entity gets it off.
class SetEntityLinkPacket : public Packet {
public:
    static constexpr int ID = 169;
    static constexpr int RIDING = 0;

    SetEntityLinkPacket() = default;
    SetEntityLinkPacket(int type, int riderId, int riddenId) : type(type), riderId(riderId), riddenId(riddenId) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int type = 0;
    int riderId = 0;
    int riddenId = 0;
};
