/*
 * Moves one signed damage byte after the ID byte, so amounts range from -128 to 127.
 */
#include "network/packet/HurtArmorPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool HurtArmorPacket::read(BitStream* stream) {
    return stream->readInt8(damage);
}

void HurtArmorPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt8(damage);
}

void HurtArmorPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
