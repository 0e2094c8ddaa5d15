/*
 * Turns a player into a message and back. The sending constructor copies the plain fields but only
 * borrows the synchronised table, so the player must stay alive until write has run. On arrival
 * read fills unpack and leaves entityData alone, then handle passes the packet to the callback.
 */
#include "network/packet/AddPlayerPacket.h"

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "network/SynchedDataSection.h"
#include "util/BitStream.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"

// Subtracting positionHeight gives the feet: a y of 65.5 with a height of 1.5 would send 64.
AddPlayerPacket::AddPlayerPacket(const Player* player)
    : owner(player->owner), name(player->name), entityId(player->entityId), x(player->x),
      y(player->y - player->positionHeight), z(player->z), pitch(player->pitch), yaw(player->yaw),
      entityData(&player->entityData) {
    // Without an inventory or a selected item, both item fields keep their default 0.
    const ItemInstance* held = player->inventory ? player->inventory->getSelected() : nullptr;
    if (held != nullptr) {
        itemId = static_cast<unsigned short>(held->getId());
        itemAuxValue = static_cast<unsigned short>(held->getAuxValue());
    }
}

bool AddPlayerPacket::read(BitStream* stream) {
    uint64_t guid = 0;
    signed char yawByte = 0, pitchByte = 0;
    if (!stream->readUInt64(guid) || !PacketUtil::readString(stream, name, PacketUtil::MAX_NAME_LENGTH) ||
        !stream->readInt32(entityId) || !stream->readFloat(x) || !stream->readFloat(y) || !stream->readFloat(z) ||
        !stream->readInt8(yawByte) || !stream->readInt8(pitchByte) || !stream->readUInt16(itemId) ||
        !stream->readUInt16(itemAuxValue)) {
        return false;
    }
    // Reached only when every fixed field has arrived, so a short message leaves owner and the
    // angles untouched.
    owner = RakNet::RakNetGUID(guid);
    yaw = PacketUtil::Rot_charToDegrees(yawByte);
    pitch = PacketUtil::Rot_charToDegrees(pitchByte);
    return SynchedDataSection::read(stream, unpack);
}

void AddPlayerPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeUInt64(owner.g);
    PacketUtil::writeString(name, stream);
    stream->writeInt32(entityId);
    stream->writeFloat(x);
    stream->writeFloat(y);
    stream->writeFloat(z);
    // Yaw goes before pitch; read takes them in that order, and changing one side alone would swap
    // the angles.
    stream->writeInt8(PacketUtil::Rot_degreesToChar(yaw));
    stream->writeInt8(PacketUtil::Rot_degreesToChar(pitch));
    stream->writeUInt16(itemId);
    stream->writeUInt16(itemAuxValue);
    SynchedDataSection::writeAll(stream, entityData);
}

void AddPlayerPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
