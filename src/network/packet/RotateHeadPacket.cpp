/*
 * Sends an entity's id with its head yaw packed into one signed byte, then dispatches the packet.
 */
#include "network/packet/RotateHeadPacket.h"

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "util/BitStream.h"
#include "world/entity/Entity.h"

// A quarter turn is held as 64; a half turn, 128, sits in the signed byte as -128, which is the
// same direction.
RotateHeadPacket::RotateHeadPacket(Entity* entity, float headYaw)
    : entityId(entity->entityId), headYaw(PacketUtil::lowByteOfTruncation(headYaw)) {}

bool RotateHeadPacket::read(BitStream* stream) {
    return stream->readInt32(entityId) && stream->readInt8(headYaw);
}

void RotateHeadPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeInt8(headYaw);
}

void RotateHeadPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
