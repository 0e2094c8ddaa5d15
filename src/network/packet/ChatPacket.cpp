/*
 * Limits chat text both when a line is built and when it is read, using the same maximum. write
 * sends message as it stands, so text assigned straight to the field is not cut here.
 */
#include "network/packet/ChatPacket.h"

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "util/BitStream.h"

ChatPacket::ChatPacket(std::string message, unsigned char)
    : message(PacketUtil::firstCharacters(message, PacketUtil::MAX_CHAT_LENGTH)) {}

bool ChatPacket::read(BitStream* stream) {
    return PacketUtil::readString(stream, message, PacketUtil::MAX_CHAT_LENGTH);
}

void ChatPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    PacketUtil::writeString(message, stream);
}

void ChatPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
