#pragma once

#include "network/Packet.h"

// A player leaves the level: its entity id and who controlled it.
class RemovePlayerPacket : public Packet {
public:
    static constexpr int ID = 138;

    RemovePlayerPacket() = default;
    RemovePlayerPacket(int entityId, RakNet::RakNetGUID owner) : entityId(entityId), owner(owner) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    RakNet::RakNetGUID owner;
};
