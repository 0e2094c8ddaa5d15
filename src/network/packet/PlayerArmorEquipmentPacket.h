#pragma once

#include "network/Packet.h"

class Player;

// The four armour items a player wears, each as its id - 256 in one byte
// (255 for an empty slot), so peers can draw them.
class PlayerArmorEquipmentPacket : public Packet {
public:
    static constexpr int ID = 161;
    static constexpr unsigned char EMPTY_SLOT = 255;

    PlayerArmorEquipmentPacket() = default;
    explicit PlayerArmorEquipmentPacket(Player* player);

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;

    int entityId = 0;
    unsigned char armor[4] = {EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT};
};
