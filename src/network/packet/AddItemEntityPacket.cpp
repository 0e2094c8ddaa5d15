#include "network/packet/AddItemEntityPacket.h"

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "util/BitStream.h"
#include "world/entity/item/ItemEntity.h"

namespace {
signed char motionToByte(float motion) { return PacketUtil::lowByteOfTruncation(motion * 128.0f); }
}  // namespace

AddItemEntityPacket::AddItemEntityPacket(ItemEntity* itemEntity)
    : entityId(itemEntity->entityId), x(itemEntity->x), y(itemEntity->y), z(itemEntity->z),
      itemId(static_cast<short>(itemEntity->item.getId())), itemAuxValue(static_cast<short>(itemEntity->item.getAuxValue())),
      itemCount(static_cast<unsigned char>(itemEntity->item.count)), motionX(motionToByte(itemEntity->motionX)),
      motionY(motionToByte(itemEntity->motionY)), motionZ(motionToByte(itemEntity->motionZ)) {
    itemEntity->motionX = motionX / 128.0f;
    itemEntity->motionY = motionY / 128.0f;
    itemEntity->motionZ = motionZ / 128.0f;
}

bool AddItemEntityPacket::read(BitStream* stream) {
    return stream->readInt32(entityId) && stream->readInt16(itemId) && stream->readUInt8(itemCount) &&
           stream->readInt16(itemAuxValue) && stream->readFloat(x) && stream->readFloat(y) && stream->readFloat(z) &&
           stream->readInt8(motionX) && stream->readInt8(motionY) && stream->readInt8(motionZ);
}

void AddItemEntityPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeInt16(itemId);
    stream->writeUInt8(itemCount);
    stream->writeInt16(itemAuxValue);
    stream->writeFloat(x);
    stream->writeFloat(y);
    stream->writeFloat(z);
    stream->writeInt8(motionX);
    stream->writeInt8(motionY);
    stream->writeInt8(motionZ);
}

void AddItemEntityPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
