/*
 * Sends an entity's synchronised values through SynchedDataSection. The two directions use
 * different lists: write takes items, while read fills unpacked, so a handler must look there.
 */
#include "network/packet/SetEntityDataPacket.h"

#include "network/NetEventCallback.h"
#include "network/SynchedDataSection.h"
#include "util/BitStream.h"

bool SetEntityDataPacket::read(BitStream* stream) {
    return stream->readInt32(entityId) && SynchedDataSection::read(stream, unpacked);
}

void SetEntityDataPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    SynchedDataSection::write(stream, items);
}

void SetEntityDataPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
