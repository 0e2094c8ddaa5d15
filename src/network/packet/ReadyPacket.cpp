/*
 * Carries one signed progress byte behind the ID; values are not checked here, so the handler sees
 * whatever arrived.
 */
#include "network/packet/ReadyPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool ReadyPacket::read(BitStream* stream) {
    return stream->readInt8(type);
}

void ReadyPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt8(type);
}

void ReadyPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
