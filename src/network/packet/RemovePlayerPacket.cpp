/*
 * Carries a departing player's entity id and its controller's GUID, sent as a raw 64-bit number.
 */
#include "network/packet/RemovePlayerPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool RemovePlayerPacket::read(BitStream* stream) {
    uint64_t guid = 0;
    // The GUID goes through a local, so owner changes after both reads succeed.
    if (!stream->readInt32(entityId) || !stream->readUInt64(guid)) return false;
    owner = RakNet::RakNetGUID(guid);
    return true;
}

void RemovePlayerPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeUInt64(owner.g);
}

void RemovePlayerPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
