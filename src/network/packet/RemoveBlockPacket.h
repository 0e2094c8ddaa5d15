/*
 * Declares the message for a broken tile, holding y in a single byte.
 */
#pragma once

#include "network/Packet.h"

// A player broke the tile at x, y, z.
class RemoveBlockPacket : public Packet {
public:
    static constexpr int ID = 151;

    RemoveBlockPacket() = default;
    // The cast keeps the low 8 bits of y: 64 stays 64, while 256 would become 0.
    RemoveBlockPacket(int entityId, int x, int y, int z) : entityId(entityId), x(x), z(z), y(static_cast<unsigned char>(y)) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    int x = 0;
    int z = 0;
    unsigned char y = 0;
};
