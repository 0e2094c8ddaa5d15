/*
 * Carries a painting from its entity to the wire and back. The constructor copies the fields,
 * write sends them after the ID byte, and read takes them in the same order without that byte, so
 * it must already be consumed.
 */
#include "network/packet/AddPaintingPacket.h"

#include "network/NetEventCallback.h"
#include "network/PacketUtil.h"
#include "util/BitStream.h"
#include "world/entity/decoration/Motive.h"
#include "world/entity/decoration/Painting.h"

// painting must not be null, but its motive may be, and then an empty name is sent.
AddPaintingPacket::AddPaintingPacket(Painting* painting)
    : entityId(painting->entityId), xTile(painting->xTile), yTile(painting->yTile), zTile(painting->zTile),
      dir(painting->dir), motive(painting->motive != nullptr ? painting->motive->name : std::string()) {}

bool AddPaintingPacket::read(BitStream* stream) {
    return stream->readInt32(entityId) && stream->readInt32(xTile) && stream->readInt32(yTile) &&
           stream->readInt32(zTile) && stream->readInt32(dir) && PacketUtil::readString(stream, motive, MAX_MOTIVE_LENGTH);
}

void AddPaintingPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(entityId);
    stream->writeInt32(xTile);
    stream->writeInt32(yTile);
    stream->writeInt32(zTile);
    stream->writeInt32(dir);
    PacketUtil::writeString(motive, stream);
}

void AddPaintingPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
