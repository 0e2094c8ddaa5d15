/*
 * Moves one slot's new item behind its window id and slot number.
 */
#include "network/packet/ContainerSetSlotPacket.h"

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "util/BitStream.h"

bool ContainerSetSlotPacket::read(BitStream* stream) {
    if (!stream->readUInt8(windowId) || !stream->readInt16(slot)) return false;
    // readItemInstance hands back an item rather than a success flag, so the length is checked
    // before the call; a truncated item then fails the read.
    if (stream->getNumberOfUnreadBits() < PacketUtil::ITEM_INSTANCE_BITS) return false;
    item = PacketUtil::readItemInstance(stream);
    return true;
}

void ContainerSetSlotPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeUInt8(windowId);
    stream->writeInt16(slot);
    PacketUtil::writeItemInstance(item, stream);
}

void ContainerSetSlotPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
