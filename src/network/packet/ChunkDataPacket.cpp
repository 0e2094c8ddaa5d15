/*
 * Packs the changed sections of a chunk when the packet is written, and on arrival keeps the
 * packed bits undecoded for the callback. The chunk is only borrowed, so it must outlive write.
 */
#include "network/packet/ChunkDataPacket.h"

#include <vector>

#include "network/NetEventCallback.h"
#include "util/BitStream.h"
#include "world/level/chunk/LevelChunk.h"

void ChunkDataPacket::encodeChunk() {
    // A received packet keeps the payload it read.
    if (chunk == nullptr) return;
    payload.reset();
    for (int i = 0; i < COLUMNS; ++i) {
        // Column 19 is x 3, z 1.
        const int localX = i & 15;
        const int localZ = i >> 4;
        const uint8_t mask = chunk->updateMap[localX | (localZ << 4)];
        payload.writeUInt8(mask);
        for (int k = 0; k < SECTIONS_PER_COLUMN; ++k) {
            if ((mask & (1 << k)) == 0) continue;
            // Tiles run bottom to top within a column of 128, so x 3, z 1, section 2 starts at
            // 6144 + 128 + 32 = 6304. Data holds two tiles a byte and starts at 3152.
            const int first = (localX << 11) | (localZ << 7) | (k * SECTION_HEIGHT);
            payload.writeBytes(chunk->blocks + first, SECTION_HEIGHT);
            payload.writeBytes(chunk->data.data.get() + first / 2, SECTION_HEIGHT / 2);
        }
    }
}

bool ChunkDataPacket::read(BitStream* stream) {
    if (!stream->readInt32(x) || !stream->readInt32(z)) return false;
    payload.reset();
    const size_t bits = stream->getNumberOfUnreadBits();
    // Rounds up so that a partial last byte has room: 13 bits take 2 bytes.
    std::vector<unsigned char> rest((bits + 7) / 8);
    if (bits > 0 && stream->readBits(rest.data(), bits, true)) payload.writeBits(rest.data(), bits, true);
    return true;
}

void ChunkDataPacket::write(BitStream* stream) {
    stream->writeUInt8(ID);
    stream->writeInt32(x);
    stream->writeInt32(z);
    encodeChunk();
    // The payload's last byte, when partial, holds its bits at the top.
    if (payload.getNumberOfBitsUsed() > 0) stream->writeBits(payload.getData(), payload.getNumberOfBitsUsed(), false);
}

void ChunkDataPacket::handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) {
    callback->handle(source, this);
}
