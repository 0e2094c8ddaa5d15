/*
 * Moves a single window id byte after the ID byte, and hands the received packet to the callback.
 */
#include "network/packet/ContainerClosePacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool ContainerClosePacket::read(BitStream* stream) {
    return stream->readUInt8(windowId);
}

void ContainerClosePacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeUInt8(windowId);
}

void ContainerClosePacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
