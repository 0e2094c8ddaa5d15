#pragma once

#include "network/Packet.h"

// From the host a player's new health; from a client, a fall to be hurt by
// (values -63..-32 stand for damage - 64). Only the low byte travels.
class SetHealthPacket : public Packet {
public:
    static constexpr int ID = 170;

    SetHealthPacket() = default;
    explicit SetHealthPacket(int health) : health(health) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int health = 0;
};
