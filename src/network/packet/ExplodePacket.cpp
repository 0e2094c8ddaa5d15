/*
 * Sends destroyed tiles as offsets from the explosion's centre and rebuilds them on arrival. Both
 * sides run the same floats through truncated, so they get the same base tile and the offsets add
 * back correctly.
 */
#include "network/packet/ExplodePacket.h"

#include <cmath>
#include <cstdint>

#include "network/NetEventCallback.h"
#include "util/BitStream.h"

namespace {
// The centre truncated toward zero; a centre outside the int range is
// unusable, so it counts as 0.
int truncated(float value) {
    // The tests come first because casting a float that int cannot hold is undefined. A value of
    // -3.7 gives -3, and the bound leaves room to add a byte offset without overflow.
    return std::isfinite(value) && std::fabs(value) < 2.0e9f ? static_cast<int>(value) : 0;
}
}  // namespace

bool ExplodePacket::read(BitStream* stream) {
    int count = 0;
    if (!stream->readFloat(x) || !stream->readFloat(y) || !stream->readFloat(z) || !stream->readFloat(r) ||
        !stream->readInt32(count)) {
        return false;
    }
    // A count of zero or less means no tiles, not a failed read.
    if (count <= 0) return true;
    // Three bytes a position: a count the message cannot hold is a short message.
    if (static_cast<size_t>(count) > stream->getNumberOfBytesLeft() / 3) return false;
    const int ix = truncated(x), iy = truncated(y), iz = truncated(z);
    toBlow.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        signed char dx = 0, dy = 0, dz = 0;
        stream->readInt8(dx);
        stream->readInt8(dy);
        stream->readInt8(dz);
        toBlow.emplace_back(ix + dx, iy + dy, iz + dz);
    }
    return true;
}

void ExplodePacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeFloat(x);
    stream->writeFloat(y);
    stream->writeFloat(z);
    stream->writeFloat(r);
    stream->writeInt32(static_cast<int>(toBlow.size()));
    const int ix = truncated(x), iy = truncated(y), iz = truncated(z);
    for (const TilePos& pos : toBlow) {
        // An offset of -3 is sent as 253 and read back as -3. Offsets must stay within -128 to
        // 127, or the tile returns shifted by a multiple of 256.
        stream->writeInt8(static_cast<signed char>(static_cast<uint8_t>((pos.x - ix) & 0xFF)));
        stream->writeInt8(static_cast<signed char>(static_cast<uint8_t>((pos.y - iy) & 0xFF)));
        stream->writeInt8(static_cast<signed char>(static_cast<uint8_t>((pos.z - iz) & 0xFF)));
    }
}

void ExplodePacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
