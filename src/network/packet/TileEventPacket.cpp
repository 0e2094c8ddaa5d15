/*
 * Moves a tile position and two event values as five 32-bit integers, so y has full width here,
 * unlike the one-byte y of UpdateBlockPacket; read starts after the ID.
 */
#include "network/packet/TileEventPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool TileEventPacket::read(BitStream* stream) {
    return stream->readInt32(x) && stream->readInt32(y) && stream->readInt32(z) && stream->readInt32(b0) &&
           stream->readInt32(b1);
}

void TileEventPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(x);
    stream->writeInt32(y);
    stream->writeInt32(z);
    stream->writeInt32(b0);
    stream->writeInt32(b1);
}

void TileEventPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
