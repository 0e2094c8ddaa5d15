/*
 * Carries an item use both ways: a constructor fills the plain fields, write sends them behind the
 * ID, and read takes them back and builds the item stack from them. The constructors leave that
 * stack at its default.
 */
#include "network/packet/UseItemPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"
#include "world/entity/Entity.h"

// Click point and player position stay 0 in this form, yet they are still sent.
UseItemPacket::UseItemPacket(int entityId, int x, int y, int z, int face, int itemId, int itemAux)
    : x(x), y(y), z(z), face(face), entityId(entityId), itemId(static_cast<unsigned short>(itemId)),
      itemAux(static_cast<unsigned char>(itemAux)) {}

// The position is copied from the entity in the initialisers, so entity must not be null.
UseItemPacket::UseItemPacket(Entity* entity, int x, int y, int z, int face, float clickX, float clickY,
                             float clickZ, ItemInstance* stack)
    : x(x), y(y), z(z), face(face), clickX(clickX), clickY(clickY), clickZ(clickZ), posX(entity->x),
      posY(entity->y), posZ(entity->z), entityId(entity->entityId) {
    // An empty hand may be passed as null and travels as id 0, aux 0.
    if (stack == nullptr) return;
    itemId = static_cast<unsigned short>(stack->getId());
    itemAux = static_cast<unsigned char>(stack->getAuxValue());
}

// Id 5 with aux byte 3 gives a stack of 5 with count 3 and aux value 1.
bool UseItemPacket::read(BitStream* stream) {
    if (!stream->readInt32(x) || !stream->readInt32(y) || !stream->readInt32(z) || !stream->readInt32(face) ||
        !stream->readUInt16(itemId) || !stream->readUInt8(itemAux) || !stream->readInt32(entityId) ||
        !stream->readFloat(clickX) || !stream->readFloat(clickY) || !stream->readFloat(clickZ) ||
        !stream->readFloat(posX) || !stream->readFloat(posY) || !stream->readFloat(posZ)) {
        return false;
    }
    // The aux byte stands for the count here and the aux value is 1 or 0.
    item = ItemInstance(itemId, itemAux, itemId != 0 && itemAux != 0 ? 1 : 0);
    return true;
}

void UseItemPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(x);
    stream->writeInt32(y);
    stream->writeInt32(z);
    stream->writeInt32(face);
    stream->writeUInt16(itemId);
    stream->writeUInt8(itemAux);
    stream->writeInt32(entityId);
    stream->writeFloat(clickX);
    stream->writeFloat(clickY);
    stream->writeFloat(clickZ);
    stream->writeFloat(posX);
    stream->writeFloat(posY);
    stream->writeFloat(posZ);
}

void UseItemPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
