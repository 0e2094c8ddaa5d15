#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

class Level;
class LevelChunk;

// The payload of a chunk's record: tile ids (32,768 bytes, index
// x << 11 | z << 7 | y), tile data, sky light and block light (16,384 bytes
// each, two cells a byte, odd index high) and the 256-byte update map.
// Worlds of storage version 0 stored no light arrays.
class ChunkRecord {
public:
    static constexpr size_t IDS = 32768;
    static constexpr size_t NIBBLES = 16384;
    static constexpr size_t UPDATE_MAP = 256;
    static constexpr size_t PAYLOAD = IDS + 3 * NIBBLES + UPDATE_MAP; // 82,176
    static constexpr size_t PAYLOAD_V0 = IDS + NIBBLES + UPDATE_MAP;  // 49,408

    // The current layout, light included.
    static void write(const LevelChunk* chunk, std::vector<uint8_t>& out);
    // The same payload as the chunk's own arrays, in order, for writing them
    // without copying.
    static std::array<std::span<const uint8_t>, 5> parts(const LevelChunk* chunk);
    // A new chunk (owned by the caller, owning its ids) from a payload of the
    // given storage version; bytes the payload lacks read as zero. Cloth of
    // version 1 is converted and unknown ids become the placeholder tile;
    // either marks the chunk unsaved. The chunk is flagged as decorated and
    // as coming from storage, its height map recalculated.
    static LevelChunk* read(Level* level, int x, int z, const uint8_t* payload, size_t size,
                            int storageVersion);
    // Whether a payload holds the light arrays: from version 1 on, and any
    // payload of the full length.
    static bool hasLight(size_t size, int storageVersion);
    // The same payload in the current layout; false when nothing changes.
    static bool upgrade(const std::vector<uint8_t>& in, int storageVersion,
                        std::vector<uint8_t>& out);
};
