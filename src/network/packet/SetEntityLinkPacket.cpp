/*
 * Carries two entity ids and a link type, then dispatches them to the callback.
 */
#include "network/packet/SetEntityLinkPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool SetEntityLinkPacket::read(BitStream* stream) {
    // Rider, ridden, type is the wire order; the constructor takes the type first.
    return stream->readInt32(riderId) && stream->readInt32(riddenId) && stream->readInt32(type);
}

void SetEntityLinkPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(riderId);
    stream->writeInt32(riddenId);
    stream->writeInt32(type);
}

void SetEntityLinkPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
