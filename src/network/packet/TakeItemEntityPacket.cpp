/*
 * Moves two entity ids, the item's before the taker's; the constructor takes them the other way
 * round, so the wire order is not the argument order.
 */
#include "network/packet/TakeItemEntityPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool TakeItemEntityPacket::read(BitStream* stream) {
    return stream->readInt32(itemId) && stream->readInt32(playerId);
}

void TakeItemEntityPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(itemId);
    stream->writeInt32(playerId);
}

void TakeItemEntityPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
