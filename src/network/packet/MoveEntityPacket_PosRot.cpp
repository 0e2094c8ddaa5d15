/*
 * Snapshots an entity's place and look and moves them over the wire; handle is inherited from the
 * base.
 */
#include "network/packet/MoveEntityPacket_PosRot.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"
#include "world/entity/Entity.h"

MoveEntityPacket_PosRot::MoveEntityPacket_PosRot(Entity* entity) : MoveEntityPacket(true) {
    entityId = entity->entityId;
    x = entity->x;
    // Takes the stored y down to the feet: 65.5 with a positionHeight of 1.5 is sent as 64.
    y = entity->y - entity->positionHeight;
    z = entity->z;
    pitch = entity->pitch;
    yaw = entity->yaw;
}

bool MoveEntityPacket_PosRot::read(BitStream* stream) {
    return stream->readInt32(entityId) && stream->readFloat(x) && stream->readFloat(y) && stream->readFloat(z) &&
           stream->readFloat(yaw) && stream->readFloat(pitch);
}

void MoveEntityPacket_PosRot::write(BitStream* stream) {
    // This is the derived ID, 147, which hides the base's 144.
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeFloat(x);
    stream->writeFloat(y);
    stream->writeFloat(z);
    stream->writeFloat(yaw);
    stream->writeFloat(pitch);
}
