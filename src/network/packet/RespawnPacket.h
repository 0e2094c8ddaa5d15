#pragma once

#include "network/Packet.h"

class Player;

// The player stands again at its respawn position (as the entity stores it).
class RespawnPacket : public Packet {
public:
    static constexpr int ID = 173;

    RespawnPacket() = default;
    explicit RespawnPacket(Player* player);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    float x = 0, y = 0, z = 0;
    int entityId = 0;
};
