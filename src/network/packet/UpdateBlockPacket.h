/*
 * Holds a tile change in its wire widths, so values are narrowed when the packet is built and not
 * when it is written.
 */
#pragma once

#include "network/Packet.h"

// The tile and data now at a position, from the host.
class UpdateBlockPacket : public Packet {
public:
    static constexpr int ID = 152;

    UpdateBlockPacket() = default;
    // Each cast keeps the low byte: tile 256 becomes 0.
    UpdateBlockPacket(int x, int y, int z, int tile, int data)
        : x(x), z(z), y(static_cast<unsigned char>(y)), tile(static_cast<unsigned char>(tile)),
          data(static_cast<unsigned char>(data)) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int x = 0;
    int z = 0;
    unsigned char y = 0;
    unsigned char tile = 0;
    unsigned char data = 0;
};
