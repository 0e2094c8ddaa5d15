/*
 * Carries a chunk position as two ints, x before z, and hands the request to the callback with the
 * sender's GUID.
 */
#include "network/packet/RequestChunkPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool RequestChunkPacket::read(BitStream* stream) {
    return stream->readInt32(x) && stream->readInt32(z);
}

void RequestChunkPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(x);
    stream->writeInt32(z);
}

void RequestChunkPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
