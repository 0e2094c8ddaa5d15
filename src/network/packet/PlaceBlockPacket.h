#pragma once

#include "network/Packet.h"

// A tile placement form that no part of the game sends or reads; it keeps
// its wire form: three ints, then four bytes.
class PlaceBlockPacket : public Packet {
public:
    static constexpr int ID = 150;

    PlaceBlockPacket() = default;

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int x = 0, y = 0, z = 0;
    unsigned char tile = 0, data = 0, face = 0, unused = 0;
};
