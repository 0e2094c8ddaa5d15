/*
 * Serialises a tile position, tile, data and face in a fixed form and dispatches it like the other
 * packets.
 */
#include "network/packet/PlaceBlockPacket.h"

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

bool PlaceBlockPacket::read(BitStream* stream) {
    // Expects 16 bytes after the ID: three ints of 4, then four single bytes. The last must be
    // present too, or the read fails.
    return stream->readInt32(x) && stream->readInt32(y) && stream->readInt32(z) && stream->readUInt8(tile) &&
           stream->readUInt8(data) && stream->readUInt8(face) && stream->readUInt8(unused);
}

void PlaceBlockPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(x);
    stream->writeInt32(y);
    stream->writeInt32(z);
    stream->writeUInt8(tile);
    stream->writeUInt8(data);
    stream->writeUInt8(face);
    stream->writeUInt8(unused);
}

void PlaceBlockPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
