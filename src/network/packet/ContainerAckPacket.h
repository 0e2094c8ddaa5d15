#pragma once

#include "network/Packet.h"

// A reply form that no part of the game sends or reads: a byte, a short and
// a one-bit flag.
class ContainerAckPacket : public Packet {
public:
    static constexpr int ID = 181;

    ContainerAckPacket() = default;

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    short uid = 0;
    unsigned char windowId = 0;
    bool accepted = false;
};
