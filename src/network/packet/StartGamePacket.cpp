/*
 * Moves the seven start values of a joining client in one fixed order that read and write must
 * share, since nothing on the wire names a field.
 */
#include "network/packet/StartGamePacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool StartGamePacket::read(BitStream* stream) {
    // The chain stops at the first failed read, leaving the later fields untouched.
    return stream->readInt32(seed) && stream->readInt32(generatorVersion) && stream->readInt32(gameType) &&
           stream->readInt32(entityId) && stream->readFloat(x) && stream->readFloat(y) && stream->readFloat(z);
}

void StartGamePacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(seed);
    stream->writeInt32(generatorVersion);
    stream->writeInt32(gameType);
    stream->writeInt32(entityId);
    stream->writeFloat(x);
    stream->writeFloat(y);
    stream->writeFloat(z);
}

void StartGamePacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
