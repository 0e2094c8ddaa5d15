/*
 * Moves one status int behind the ID byte; any value is accepted here, so telling them apart is
 * left to the handler.
 */
#include "network/packet/LoginStatusPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool LoginStatusPacket::read(BitStream* stream) {
    return stream->readInt32(status);
}

void LoginStatusPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(status);
}

void LoginStatusPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
