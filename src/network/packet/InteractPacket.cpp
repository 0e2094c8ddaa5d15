/*
 * Moves the action byte and then the source and target ids; swapping the two ids on one side would
 * reverse who acts on whom.
 */
#include "network/packet/InteractPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool InteractPacket::read(BitStream* stream) {
    return stream->readUInt8(action) && stream->readInt32(sourceId) && stream->readInt32(targetId);
}

void InteractPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeUInt8(action);
    stream->writeInt32(sourceId);
    stream->writeInt32(targetId);
}

void InteractPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
