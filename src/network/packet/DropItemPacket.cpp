/*
 * Moves a request to drop a stack: the entity id, the randomly byte and the item.
 */
#include "network/packet/DropItemPacket.h"

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "util/BitStream.h"

bool DropItemPacket::read(BitStream* stream) {
    if (!stream->readInt32(entityId) || !stream->readUInt8(randomly)) return false;
    // Checked up front because readItemInstance returns the item itself and leaves no result to
    // test for a short message.
    if (stream->getNumberOfUnreadBits() < PacketUtil::ITEM_INSTANCE_BITS) return false;
    item = PacketUtil::readItemInstance(stream);
    return true;
}

void DropItemPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeUInt8(randomly);
    PacketUtil::writeItemInstance(item, stream);
}

void DropItemPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
