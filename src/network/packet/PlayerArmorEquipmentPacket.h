#pragma once

#include "network/Packet.h"

class Player;

// The four armour items a player wears (255 for an empty slot), so peers
// can draw them.
class PlayerArmorEquipmentPacket : public Packet {
public:
    static constexpr unsigned char EMPTY_SLOT = 255;

    PlayerArmorEquipmentPacket() = default;
    explicit PlayerArmorEquipmentPacket(Player* player);

    int entityId = 0;
    unsigned char armor[4] = {EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT};
};
