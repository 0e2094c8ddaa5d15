/*
 * Moves one numbered menu value as window id, value id and value; the constructor takes the window
 * id last, though it comes first on the wire.
 */
#include "network/packet/ContainerSetDataPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool ContainerSetDataPacket::read(BitStream* stream) {
    return stream->readUInt8(windowId) && stream->readInt16(id) && stream->readInt16(value);
}

void ContainerSetDataPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeUInt8(windowId);
    stream->writeInt16(id);
    stream->writeInt16(value);
}

void ContainerSetDataPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
