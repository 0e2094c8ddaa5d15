#pragma once

#include "network/Packet.h"

// A player picked up a dropped stack.
class TakeItemEntityPacket : public Packet {
public:
    static constexpr int ID = 143;

    TakeItemEntityPacket() = default;
    TakeItemEntityPacket(int playerId, int itemId) : itemId(itemId), playerId(playerId) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int itemId = 0;    // the item entity
    int playerId = 0;  // the taker
};
