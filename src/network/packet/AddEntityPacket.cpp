#include "network/packet/AddEntityPacket.h"

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "util/BitStream.h"
#include "world/entity/Entity.h"

AddEntityPacket::AddEntityPacket(Entity* entity, int data)
    : entityId(entity->entityId), type(entity->getEntityTypeId()), x(entity->x), y(entity->y), z(entity->z),
      data(data) {
    if (data <= 0) return;
    motionX = entity->motionX;
    motionY = entity->motionY;
    motionZ = entity->motionZ;
}

bool AddEntityPacket::read(BitStream* stream) {
    uint8_t typeByte = 0;
    if (!stream->readInt32(entityId) || !stream->readUInt8(typeByte) || !stream->readFloat(x) || !stream->readFloat(y) ||
        !stream->readFloat(z) || !stream->readInt32(data)) {
        return false;
    }
    type = typeByte;
    if (data <= 0) return true;
    short xd = 0, yd = 0, zd = 0;
    if (!stream->readInt16(xd) || !stream->readInt16(yd) || !stream->readInt16(zd)) return false;
    motionX = PacketUtil::motionFromShort(xd);
    motionY = PacketUtil::motionFromShort(yd);
    motionZ = PacketUtil::motionFromShort(zd);
    return true;
}

void AddEntityPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeUInt8(static_cast<uint8_t>(type));
    stream->writeFloat(x);
    stream->writeFloat(y);
    stream->writeFloat(z);
    stream->writeInt32(data);
    if (data <= 0) return;
    stream->writeInt16(PacketUtil::motionToShort(motionX));
    stream->writeInt16(PacketUtil::motionToShort(motionY));
    stream->writeInt16(PacketUtil::motionToShort(motionZ));
}

void AddEntityPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
