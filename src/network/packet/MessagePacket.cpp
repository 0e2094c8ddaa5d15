/*
 * Carries a speaker's name and a text as two strings, name first, and dispatches the packet to the
 * callback.
 */
#include "network/packet/MessagePacket.h"

#include <utility>

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "util/BitStream.h"

MessagePacket::MessagePacket(std::string message, std::string source)
    : source(std::move(source)), message(std::move(message)) {}

bool MessagePacket::read(BitStream* stream) {
    return PacketUtil::readString(stream, source, PacketUtil::MAX_NAME_LENGTH) &&
           PacketUtil::readString(stream, message, PacketUtil::MAX_CHAT_LENGTH);
}

void MessagePacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    PacketUtil::writeString(source, stream);
    PacketUtil::writeString(message, stream);
}

void MessagePacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    // The parameter hides the member of the same name: what is passed is the connection's GUID,
    // not the speaker.
    callback->handle(source, this);
}
