/*
 * Packs the rule bits into one 32-bit value that set edits and that read and write move whole.
 */
#include "network/packet/AdventureSettingsPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

void AdventureSettingsPacket::set(Flags flag, unsigned char on) {
    // Other bits survive: from 1, turning NoPvP on gives 3, then turning WorldImmutable off gives
    // 2.
    if (on != 0) flags |= flag;
    else flags &= ~static_cast<unsigned int>(flag);
}

bool AdventureSettingsPacket::read(BitStream* stream) {
    return stream->readUInt32(flags);
}

void AdventureSettingsPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeUInt32(flags);
}

void AdventureSettingsPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
