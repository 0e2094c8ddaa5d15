#pragma once

#include "network/Packet.h"

// A tile's own event (a chest lid opening, a note ...).
class TileEventPacket : public Packet {
public:
    static constexpr int ID = 156;

    TileEventPacket() = default;
    TileEventPacket(int x, int y, int z, int b0, int b1) : x(x), y(y), z(z), b0(b0), b1(b1) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int x = 0, y = 0, z = 0;
    int b0 = 0, b1 = 0;
};
