/*
 * Carries a player's requested action as six ints after the ID byte and passes it to the callback.
 */
#include "network/packet/PlayerActionPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool PlayerActionPacket::read(BitStream* stream) {
    // The action leads on the wire though the constructor takes it last, and the entity id closes
    // the message.
    return stream->readInt32(action) && stream->readInt32(x) && stream->readInt32(y) && stream->readInt32(z) &&
           stream->readInt32(face) && stream->readInt32(entityId);
}

void PlayerActionPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(action);
    stream->writeInt32(x);
    stream->writeInt32(y);
    stream->writeInt32(z);
    stream->writeInt32(face);
    stream->writeInt32(entityId);
}

void PlayerActionPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
