#pragma once

#include "network/Packet.h"

// Type 0: the rider rides the ridden entity; ridden id 0 gets it off.
class SetEntityLinkPacket : public Packet {
public:
    SetEntityLinkPacket() = default;
    SetEntityLinkPacket(int type, int riderId, int riddenId) : type(type), riderId(riderId), riddenId(riddenId) {}

    int type = 0;
    int riderId = 0;
    int riddenId = 0;
};
