#include "network/packet/AddMobPacket.h"

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "network/SynchedDataSection.h"
#include "util/BitStream.h"
#include "world/entity/Mob.h"

AddMobPacket::AddMobPacket(Mob* mob)
    : entityId(mob->entityId), type(mob->getEntityTypeId()), x(mob->x), y(mob->y), z(mob->z), pitch(mob->pitch),
      yaw(mob->yaw), entityData(mob->getEntityData()) {}

bool AddMobPacket::read(BitStream* stream) {
    signed char yawByte = 0, pitchByte = 0;
    if (!stream->readInt32(entityId) || !stream->readInt32(type) || !stream->readFloat(x) || !stream->readFloat(y) ||
        !stream->readFloat(z) || !stream->readInt8(yawByte) || !stream->readInt8(pitchByte)) {
        return false;
    }
    yaw = PacketUtil::Rot_charToDegrees(yawByte);
    pitch = PacketUtil::Rot_charToDegrees(pitchByte);
    return SynchedDataSection::read(stream, unpack);
}

void AddMobPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeInt32(type);
    stream->writeFloat(x);
    stream->writeFloat(y);
    stream->writeFloat(z);
    stream->writeInt8(PacketUtil::Rot_degreesToChar(yaw));
    stream->writeInt8(PacketUtil::Rot_degreesToChar(pitch));
    SynchedDataSection::writeAll(stream, entityData);
}

void AddMobPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
