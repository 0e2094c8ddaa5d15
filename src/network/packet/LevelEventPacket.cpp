/*
 * Carries an event id, a tile position and an int over the wire and passes itself to the callback.
 */
#include "network/packet/LevelEventPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool LevelEventPacket::read(BitStream* stream) {
    // Starts after the ID byte that write puts first; a failed read stops the chain there.
    return stream->readInt16(eventId) && stream->readInt16(x) && stream->readInt16(y) && stream->readInt16(z) &&
           stream->readInt32(data);
}

void LevelEventPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt16(eventId);
    stream->writeInt16(x);
    stream->writeInt16(y);
    stream->writeInt16(z);
    stream->writeInt32(data);
}

void LevelEventPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
