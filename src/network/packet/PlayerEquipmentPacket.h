#pragma once

#include "network/Packet.h"

// The item a player holds and the inventory slot its hotbar position shows.
class PlayerEquipmentPacket : public Packet {
public:
    PlayerEquipmentPacket() = default;
    PlayerEquipmentPacket(int entityId, unsigned short itemId, unsigned short itemAux, signed char slot)
        : entityId(entityId), itemId(itemId), itemAux(itemAux), slot(slot) {}

    int entityId = 0;
    unsigned short itemId = 0;
    unsigned short itemAux = 0;
    signed char slot = 0;
};
