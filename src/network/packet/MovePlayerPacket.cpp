/*
 * Moves a player's position and its three angles over the wire and hands the result to the
 * callback.
 */
#include "network/packet/MovePlayerPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool MovePlayerPacket::read(BitStream* stream) {
    // Yaw comes before pitch on the wire, the reverse of the constructor's order; swapping them
    // here alone would exchange the two angles.
    return stream->readInt32(entityId) && stream->readFloat(x) && stream->readFloat(y) && stream->readFloat(z) &&
           stream->readFloat(yRot) && stream->readFloat(xRot) && stream->readFloat(yHeadRot);
}

void MovePlayerPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeFloat(x);
    stream->writeFloat(y);
    stream->writeFloat(z);
    stream->writeFloat(yRot);
    stream->writeFloat(xRot);
    stream->writeFloat(yHeadRot);
}

void MovePlayerPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
