#pragma once

#include "network/Packet.h"

// The steering of a riding player, forward first, so the host can move its
// mount. On the wire strafe comes first and the two flags are a bit each.
class PlayerInputPacket : public Packet {
public:
    static constexpr int ID = 185;

    PlayerInputPacket() = default;
    PlayerInputPacket(float forward, float strafe, bool jumping, bool sneaking)
        : forward(forward), strafe(strafe), jumping(jumping), sneaking(sneaking) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    float forward = 0, strafe = 0;
    bool jumping = false, sneaking = false;
};
