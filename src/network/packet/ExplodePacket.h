#pragma once

#include <vector>

#include "math/TilePos.h"
#include "network/Packet.h"

// An explosion: its centre and radius and every tile it destroyed, each as
// three signed byte offsets from the truncated centre.
class ExplodePacket : public Packet {
public:
    static constexpr int ID = 154;

    ExplodePacket() = default;
    ExplodePacket(float x, float y, float z, float r) : x(x), y(y), z(z), r(r) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    float x = 0, y = 0, z = 0;
    float r = 0;
    std::vector<TilePos> toBlow;
};
