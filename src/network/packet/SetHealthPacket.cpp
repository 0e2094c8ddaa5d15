/*
 * Carries a health value in one byte, widened back to an int on arrival.
 */
#include "network/packet/SetHealthPacket.h"

#include <cstdint>

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool SetHealthPacket::read(BitStream* stream) {
    signed char value = 0;
    if (!stream->readInt8(value)) return false;
    health = value;
    return true;
}

void SetHealthPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    // Keeps the low 8 bits, so -128 to 127 come back unchanged: 20 stays 20, and -1 travels as
    // 0xFF.
    stream->writeInt8(static_cast<signed char>(static_cast<uint8_t>(health & 0xFF)));
}

void SetHealthPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
