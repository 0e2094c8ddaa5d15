#include "network/packet/PlayerArmorEquipmentPacket.h"

#include "world/entity/player/Player.h"

PlayerArmorEquipmentPacket::PlayerArmorEquipmentPacket(Player* player) : entityId(player->entityId) {
    for (int slot = 0; slot < 4; ++slot) {
        const ItemInstance* stack = player->getArmor(slot);
        armor[slot] = stack == nullptr ? EMPTY_SLOT : static_cast<unsigned char>(stack->getId() & 0xff);
    }
}
