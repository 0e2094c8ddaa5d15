/*
 * Sends the time and then the day cycle flag behind the ID byte, and also accepts a form that ends
 * after the time.
 */
#include "network/packet/SetTimePacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool SetTimePacket::read(BitStream* stream) {
    if (!stream->readInt32(time)) return false;
    // Short forms without the flag keep it as it is.
    if (stream->getNumberOfUnreadBits() > 0) stream->readBool(dayCycleActive);
    // A missing flag still counts as success.
    return true;
}

void SetTimePacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(time);
    stream->writeBool(dayCycleActive);
}

void SetTimePacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
