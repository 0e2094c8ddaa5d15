#pragma once

#include "network/Packet.h"

// An event of an entity that both sides play (2 hurt, 3 death, 9 an item
// use completes ...).
class EntityEventPacket : public Packet {
public:
    static constexpr int ID = 157;
    static constexpr unsigned char USE_ITEM_COMPLETE = 9;

    EntityEventPacket() = default;
    EntityEventPacket(int entityId, unsigned char eventId) : entityId(entityId), eventId(eventId) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    unsigned char eventId = 0;
};
