#pragma once

#include "network/Packet.h"

// The host tells a player's owner how much its armour was damaged.
class HurtArmorPacket : public Packet {
public:
    static constexpr int ID = 166;

    HurtArmorPacket() = default;
    explicit HurtArmorPacket(signed char damage) : damage(damage) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    signed char damage = 0;
};
