/*
 * Sends the bare ID byte, so read consumes nothing, succeeds and leaves the position and rotation
 * fields as they were.
 */
#include "network/packet/MoveEntityPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool MoveEntityPacket::read(BitStream* stream) {
    (void)stream;
    return true;
}

void MoveEntityPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
}

void MoveEntityPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
