/*
 * Turns a login into a flat run of fields and back, then hands it to the callback. The sending
 * side builds the packet with values, the receiving side fills an empty one through read.
 */
#include "network/packet/LoginPacket.h"

#include <utility>

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "util/BitStream.h"
#include "util/SharedConstants.h"

LoginPacket::LoginPacket(std::string userName, int clientId, std::string joinPayload)
    : userName(std::move(userName)), networkVersion(SharedConstants::NETWORK_PROTOCOL_VERSION),
      lowestCompatibleVersion(SharedConstants::NETWORK_PROTOCOL_VERSION), clientId(clientId),
      joinPayload(std::move(joinPayload)) {}

bool LoginPacket::read(BitStream* stream) {
    // Each string read gets its own length limit, and the order must match write exactly, as
    // nothing on the wire names a field. A false result can leave the earlier fields already
    // changed.
    return PacketUtil::readString(stream, userName, PacketUtil::MAX_NAME_LENGTH) && stream->readInt32(networkVersion) &&
           stream->readInt32(lowestCompatibleVersion) && stream->readInt32(clientId) &&
           PacketUtil::readString(stream, joinPayload, MAX_JOIN_PAYLOAD_LENGTH);
}

void LoginPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    PacketUtil::writeString(userName, stream);
    stream->writeInt32(networkVersion);
    stream->writeInt32(lowestCompatibleVersion);
    stream->writeInt32(clientId);
    PacketUtil::writeString(joinPayload, stream);
}

void LoginPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
