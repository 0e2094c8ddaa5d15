/*
 * Moves one tile change in eleven bytes after the ID: x and z take four each, then y, tile and
 * data one each, in the same order both ways.
 */
#include "network/packet/UpdateBlockPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool UpdateBlockPacket::read(BitStream* stream) {
    return stream->readInt32(x) && stream->readInt32(z) && stream->readUInt8(y) && stream->readUInt8(tile) &&
           stream->readUInt8(data);
}

void UpdateBlockPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(x);
    stream->writeInt32(z);
    stream->writeUInt8(y);
    stream->writeUInt8(tile);
    stream->writeUInt8(data);
}

void UpdateBlockPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
