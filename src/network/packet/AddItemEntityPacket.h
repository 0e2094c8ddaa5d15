#pragma once

#include "network/Packet.h"

class ItemEntity;

// A dropped stack appears: id, stack, position (entity y) and its motion in
// 128ths of a tile a tick.
class AddItemEntityPacket : public Packet {
public:
    static constexpr int ID = 142;

    AddItemEntityPacket() = default;
    // Also sets the item's own motion to what the bytes carry, so the host's
    // item moves exactly as the peers' copies will.
    explicit AddItemEntityPacket(ItemEntity* itemEntity);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    float x = 0, y = 0, z = 0;
    short itemId = 0;
    short itemAuxValue = 0;
    unsigned char itemCount = 0;
    signed char motionX = 0, motionY = 0, motionZ = 0;
};
