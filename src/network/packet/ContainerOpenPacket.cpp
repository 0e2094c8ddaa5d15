/*
 * Moves a container's window id, type, slot count and tile, in that order; read chains its calls,
 * so it fails at the first missing value and leaves the later fields at what they were.
 */
#include "network/packet/ContainerOpenPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool ContainerOpenPacket::read(BitStream* stream) {
    return stream->readUInt8(windowId) && stream->readUInt8(type) && stream->readUInt8(size) && stream->readInt32(x) &&
           stream->readInt32(y) && stream->readInt32(z);
}

void ContainerOpenPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeUInt8(windowId);
    stream->writeUInt8(type);
    stream->writeUInt8(size);
    stream->writeInt32(x);
    stream->writeInt32(y);
    stream->writeInt32(z);
}

void ContainerOpenPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
