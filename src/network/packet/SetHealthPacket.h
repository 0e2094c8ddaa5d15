#pragma once

#include "network/Packet.h"

// From the host a player's new health; from a client, a fall to be hurt by
// (values -63..-32 stand for damage value + 64).
class SetHealthPacket : public Packet {
public:
    SetHealthPacket() = default;
    explicit SetHealthPacket(int health) : health(health) {}

    int health = 0;
};
