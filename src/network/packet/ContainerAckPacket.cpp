/*
 * Moves a window id, a short and a flag, in that wire order, which differs from the order of the
 * fields in the class; read stops at the first value missing.
 */
#include "network/packet/ContainerAckPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool ContainerAckPacket::read(BitStream* stream) {
    return stream->readUInt8(windowId) && stream->readInt16(uid) && stream->readBool(accepted);
}

void ContainerAckPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeUInt8(windowId);
    stream->writeInt16(uid);
    stream->writeBool(accepted);
}

void ContainerAckPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
