/*
 * Carries riding input as two required floats and two optional flag bits, then passes it to the
 * callback.
 */
#include "network/packet/PlayerInputPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool PlayerInputPacket::read(BitStream* stream) {
    if (!stream->readFloat(strafe) || !stream->readFloat(forward)) return false;
    // Short forms without the flags keep them as they are.
    if (stream->getNumberOfUnreadBits() > 0) stream->readBool(jumping);
    // Checked again because jumping may have used the last bit. A message of just the two floats
    // skips both flags and still succeeds.
    if (stream->getNumberOfUnreadBits() > 0) stream->readBool(sneaking);
    return true;
}

void PlayerInputPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeFloat(strafe);
    stream->writeFloat(forward);
    stream->writeBool(jumping);
    stream->writeBool(sneaking);
}

void PlayerInputPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
