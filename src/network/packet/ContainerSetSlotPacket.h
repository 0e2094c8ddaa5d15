#pragma once

#include "network/Packet.h"
#include "world/item/ItemInstance.h"

// One slot of a container window changed; window 0 is the player's own
// inventory and 120 its armour.
class ContainerSetSlotPacket : public Packet {
public:
    static constexpr int ID = 178;
    static constexpr signed char INVENTORY_WINDOW = 0;
    static constexpr signed char ARMOR_WINDOW = 120;

    ContainerSetSlotPacket() = default;
    // The first value is not carried; every sender passes 0.
    ContainerSetSlotPacket(signed char, signed char windowId, short slot, const ItemInstance& item)
        : windowId(static_cast<unsigned char>(windowId)), slot(slot), item(item) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    unsigned char windowId = 0;
    short slot = 0;
    ItemInstance item;
};
