/*
 * Reduces a player's worn armour to one byte a slot for the wire; the receiver gets those bytes,
 * not full stacks.
 */
#include "network/packet/PlayerArmorEquipmentPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"
#include "world/entity/player/Player.h"

PlayerArmorEquipmentPacket::PlayerArmorEquipmentPacket(Player* player) : entityId(player->entityId) {
    for (int slot = 0; slot < 4; ++slot) {
        const ItemInstance* stack = player->getArmor(slot);
        // The low byte equals id - 256 for ids from 256 to 511: 300 becomes 44. A null stack
        // becomes 255.
        armor[slot] = stack == nullptr ? EMPTY_SLOT : static_cast<unsigned char>(stack->getId() & 0xff);
    }
}

bool PlayerArmorEquipmentPacket::read(BitStream* stream) {
    return stream->readInt32(entityId) && stream->readUInt8(armor[0]) && stream->readUInt8(armor[1]) &&
           stream->readUInt8(armor[2]) && stream->readUInt8(armor[3]);
}

void PlayerArmorEquipmentPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    // Slots go out from 0 to 3, the order read expects.
    for (unsigned char slot : armor) stream->writeUInt8(slot);
}

void PlayerArmorEquipmentPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
