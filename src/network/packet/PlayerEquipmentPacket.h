#pragma once

#include "network/Packet.h"

// The item a player holds and the inventory slot its hotbar position shows.
class PlayerEquipmentPacket : public Packet {
public:
    static constexpr int ID = 160;

    PlayerEquipmentPacket() = default;
    PlayerEquipmentPacket(int entityId, unsigned short itemId, unsigned short itemAux, signed char slot)
        : entityId(entityId), itemId(itemId), itemAux(itemAux), slot(slot) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    unsigned short itemId = 0;
    unsigned short itemAux = 0;
    signed char slot = 0;
};
