#pragma once

#include "network/Packet.h"
#include "util/BitStream.h"

class LevelChunk;

// The parts of one chunk that differ from what the generator makes. For each
// of the 256 columns (x = i & 15, z = i >> 4) a mask byte of the changed
// 16-tile sections, then for every set bit, lowest first, the section's 16
// tile ids bottom first and its 8 bytes of data nibbles. The payload runs to
// the end of the message; the receiver decodes it.
class ChunkDataPacket : public Packet {
public:
    static constexpr int ID = 159;
    static constexpr int COLUMNS = 256;
    static constexpr int SECTION_HEIGHT = 16;
    static constexpr int SECTIONS_PER_COLUMN = 8;

    ChunkDataPacket() = default;
    // Encodes the chunk when written; it is not owned.
    ChunkDataPacket(int x, int z, LevelChunk* chunk) : x(x), z(z), chunk(chunk) {}

    bool read(BitStream* stream) override;
    void write(BitStream* stream) override;
    void handle(const RakNet::RakNetGUID& source, NetEventCallback* callback) override;
    private:
    void encodeChunk();

    public:

    int x = 0, z = 0;
    BitStream payload;
    LevelChunk* chunk = nullptr;
};
