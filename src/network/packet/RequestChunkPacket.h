/*
 * Declares a chunk request that names its target by x and z alone.
 */
#pragma once

#include "network/Packet.h"

// A client asks for one chunk (coordinates 0 to 15).
class RequestChunkPacket : public Packet {
public:
    static constexpr int ID = 158;

    RequestChunkPacket() = default;
    // These count chunks, not tiles, so callers must convert first.
    RequestChunkPacket(int x, int z) : x(x), z(z) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int x = 0, z = 0;
};
