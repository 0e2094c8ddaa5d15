/*
 * Declares a message whose whole content is one entity id.
 */
#pragma once

#include "network/Packet.h"

// An entity leaves the level.
class RemoveEntityPacket : public Packet {
public:
    static constexpr int ID = 141;

    RemoveEntityPacket() = default;
    // Explicit, so a plain int is not silently turned into a packet.
    explicit RemoveEntityPacket(int entityId) : entityId(entityId) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
};
