#pragma once

#include <vector>

#include "network/Packet.h"
#include "world/item/ItemInstance.h"

// Every slot of a container window in order and, for the player's own
// inventory, the inventory slot each hotbar position links to.
class ContainerSetContentPacket : public Packet {
public:
    static constexpr int ID = 180;

    ContainerSetContentPacket() = default;
    // Keeps the low byte of the window id; a sender appends the links itself.
    ContainerSetContentPacket(int windowId, const std::vector<ItemInstance>& items, int)
        : windowId(static_cast<unsigned char>(windowId)), items(items) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    unsigned char windowId = 0;
    std::vector<ItemInstance> items;
    std::vector<int> links;
};
