#pragma once

#include "network/Packet.h"
#include "world/item/ItemInstance.h"

// A client asks the host to throw a stack out of its player's hands.
class DropItemPacket : public Packet {
public:
    static constexpr int ID = 175;

    DropItemPacket() = default;
    DropItemPacket(int entityId, unsigned char randomly, const ItemInstance& item)
        : entityId(entityId), randomly(randomly), item(item) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    unsigned char randomly = 0;
    ItemInstance item;
};
