#pragma once

#include "network/Packet.h"

// A new spawn point: a tile position, y as one byte.
class SetSpawnPositionPacket : public Packet {
public:
    static constexpr int ID = 171;

    SetSpawnPositionPacket() = default;

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int x = 0;
    int z = 0;
    unsigned char y = 0;
};
