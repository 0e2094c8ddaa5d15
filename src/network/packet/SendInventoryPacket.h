#pragma once

#include <vector>

#include "network/Packet.h"
#include "world/item/ItemInstance.h"

// A whole inventory: numItems + 4 stacks. Nothing in the game sends it;
// its writer keeps the form.
class SendInventoryPacket : public Packet {
public:
    static constexpr int ID = 174;

    SendInventoryPacket() = default;

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    std::vector<ItemInstance> items;
    short numItems = 0;
    unsigned char unused = 0;
};
