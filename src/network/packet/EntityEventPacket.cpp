/*
 * Moves an entity id and an event byte, in that order, and passes the received pair to the
 * callback without interpreting the event.
 */
#include "network/packet/EntityEventPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool EntityEventPacket::read(BitStream* stream) {
    return stream->readInt32(entityId) && stream->readUInt8(eventId);
}

void EntityEventPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeUInt8(eventId);
}

void EntityEventPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
