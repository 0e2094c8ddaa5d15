/*
 * Declares the message for one entity acting on another.
 */
#pragma once

#include "network/Packet.h"

// The player interacts with (1) or attacks (2) an entity.
class InteractPacket : public Packet {
public:
    static constexpr int ID = 162;
    static constexpr int INTERACT = 1;
    static constexpr int ATTACK = 2;

    InteractPacket() = default;
    // Takes the action as an int to match the constants but keeps its low byte, so 258 would be
    // sent as 2, an attack.
    InteractPacket(int sourceId, int targetId, int action)
        : action(static_cast<unsigned char>(action)), sourceId(sourceId), targetId(targetId) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    unsigned char action = 0;
    int sourceId = 0;
    int targetId = 0;
};
