/*
 * Carries the id of a departing entity as one int after the ID byte, and fails the read if it is
 * cut short.
 */
#include "network/packet/RemoveEntityPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool RemoveEntityPacket::read(BitStream* stream) {
    return stream->readInt32(entityId);
}

void RemoveEntityPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
}

void RemoveEntityPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
