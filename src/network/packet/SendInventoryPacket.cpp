#include "network/packet/SendInventoryPacket.h"

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "util/BitStream.h"

bool SendInventoryPacket::read(BitStream* stream) {
    if (!stream->readInt32(entityId) || !stream->readUInt8(unused) || !stream->readInt16(numItems)) return false;
    const int count = numItems + 4;
    if (count <= 0) return true;
    // Five bytes a stack: a count the message cannot hold is a short message.
    if (static_cast<size_t>(count) > stream->getNumberOfBytesLeft() / 5) return false;
    items.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) items.push_back(PacketUtil::readItemInstance(stream));
    return true;
}

void SendInventoryPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeUInt8(unused);
    stream->writeInt16(numItems);
    // Stacks past the end of the list go as empty ones.
    for (int i = 0; i < numItems + 4; ++i) {
        PacketUtil::writeItemInstance(static_cast<size_t>(i) < items.size() ? items[i] : ItemInstance(), stream);
    }
}

void SendInventoryPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
