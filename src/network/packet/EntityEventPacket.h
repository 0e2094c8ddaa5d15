#pragma once

#include "network/Packet.h"

// An event of an entity that both sides play (2 hurt, 3 death, 9 an item
// use completes ...).
class EntityEventPacket : public Packet {
public:
    static constexpr unsigned char USE_ITEM_COMPLETE = 9;

    EntityEventPacket() = default;
    EntityEventPacket(int entityId, unsigned char eventId) : entityId(entityId), eventId(eventId) {}

    int entityId = 0;
    unsigned char eventId = 0;
};
