/*
 * Copies a player's id and position into a message and restores them on the other side.
 */
#include "network/packet/RespawnPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"
#include "world/entity/player/Player.h"

// Takes y as stored, without subtracting positionHeight as MoveEntityPacket_PosRot does; a
// receiver must not treat it as feet height.
RespawnPacket::RespawnPacket(Player* player) : x(player->x), y(player->y), z(player->z), entityId(player->entityId) {}

bool RespawnPacket::read(BitStream* stream) {
    return stream->readInt32(entityId) && stream->readFloat(x) && stream->readFloat(y) && stream->readFloat(z);
}

void RespawnPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeFloat(x);
    stream->writeFloat(y);
    stream->writeFloat(z);
}

void RespawnPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
