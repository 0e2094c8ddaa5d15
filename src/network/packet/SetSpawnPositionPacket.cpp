/*
 * Moves a spawn tile as x, z and then y in one byte; write puts the ID first, while read expects
 * it to be consumed already.
 */
#include "network/packet/SetSpawnPositionPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool SetSpawnPositionPacket::read(BitStream* stream) {
    return stream->readInt32(x) && stream->readInt32(z) && stream->readUInt8(y);
}

void SetSpawnPositionPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(x);
    stream->writeInt32(z);
    stream->writeUInt8(y);
}

void SetSpawnPositionPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
