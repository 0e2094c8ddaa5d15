/*
 * Moves a held item's id and aux value and a slot number between peers, then dispatches the
 * packet.
 */
#include "network/packet/PlayerEquipmentPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool PlayerEquipmentPacket::read(BitStream* stream) {
    // The slot is read as a signed byte, so negative values keep their sign.
    return stream->readInt32(entityId) && stream->readUInt16(itemId) && stream->readUInt16(itemAux) &&
           stream->readInt8(slot);
}

void PlayerEquipmentPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeUInt16(itemId);
    stream->writeUInt16(itemAux);
    stream->writeInt8(slot);
}

void PlayerEquipmentPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
