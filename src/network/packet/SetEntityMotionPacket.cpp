/*
 * Sends an entity's motion as three shorts and turns them back into floats on arrival.
 */
#include "network/packet/SetEntityMotionPacket.h"

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "util/BitStream.h"
#include "world/entity/Entity.h"

SetEntityMotionPacket::SetEntityMotionPacket(Entity* entity)
    : entityId(entity->entityId), xd(entity->motionX), yd(entity->motionY), zd(entity->motionZ) {}

bool SetEntityMotionPacket::read(BitStream* stream) {
    short x = 0, y = 0, z = 0;
    if (!stream->readInt32(entityId) || !stream->readInt16(x) || !stream->readInt16(y) || !stream->readInt16(z)) {
        return false;
    }
    // Converted once all reads have succeeded, so a short message leaves the motion untouched,
    // though entityId may have changed.
    xd = PacketUtil::motionFromShort(x);
    yd = PacketUtil::motionFromShort(y);
    zd = PacketUtil::motionFromShort(z);
    return true;
}

void SetEntityMotionPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    // At 8000ths, 0.5 travels as 4000, and the 3.9 limit as 31200, which still fits a short.
    stream->writeInt16(PacketUtil::motionToShort(xd));
    stream->writeInt16(PacketUtil::motionToShort(yd));
    stream->writeInt16(PacketUtil::motionToShort(zd));
}

void SetEntityMotionPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
