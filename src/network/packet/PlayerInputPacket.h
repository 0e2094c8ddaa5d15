#pragma once

#include "network/Packet.h"

// The steering of a riding player, forward first, so the host can move its
// mount.
class PlayerInputPacket : public Packet {
public:
    PlayerInputPacket() = default;
    PlayerInputPacket(float forward, float strafe, bool jumping, bool sneaking)
        : forward(forward), strafe(strafe), jumping(jumping), sneaking(sneaking) {}

    float forward = 0, strafe = 0;
    bool jumping = false, sneaking = false;
};
