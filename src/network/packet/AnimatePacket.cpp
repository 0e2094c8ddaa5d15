/*
 * Moves a player's animation over the wire as an action byte and then the entity id, an order that
 * read and write must share.
 */
#include "network/packet/AnimatePacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool AnimatePacket::read(BitStream* stream) {
    return stream->readUInt8(action) && stream->readInt32(entityId);
}

void AnimatePacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeUInt8(action);
    stream->writeInt32(entityId);
}

void AnimatePacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
