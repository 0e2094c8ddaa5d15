#pragma once

#include "network/Packet.h"

// An animation of a player: 1 arm swing, 3 getting up from a bed.
class AnimatePacket : public Packet {
public:
    static constexpr int ID = 172;
    static constexpr int SWING = 1;
    static constexpr int WAKE_UP = 3;

    AnimatePacket() = default;
    AnimatePacket(int entityId, int action) : entityId(entityId), action(static_cast<unsigned char>(action)) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    unsigned char action = 0;
};
