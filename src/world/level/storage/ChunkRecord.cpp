/*
 * Turns chunks into flat records and back, with ids, data, sky light, block light and update map
 * in that order. parts() sets the order for writing, and read() and upgrade() must follow the same
 * one. Both of these copy through take(), which fills whatever a short record lacks with zeros.
 */
#include "world/level/storage/ChunkRecord.h"

#include <algorithm>
#include <cstring>

#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/LevelConverters.h"
#include "world/tile/Tile.h"

namespace {
// Copies what the payload holds of the next `count` bytes; the rest is zero.
void take(const uint8_t* payload, size_t size, size_t& pos, uint8_t* dst, size_t count) {
    const size_t have = pos < size ? std::min(count, size - pos) : 0;
    if (have > 0) std::memcpy(dst, payload + pos, have);
    if (have < count) std::memset(dst + have, 0, count - have);
    // Moves on by the full count even past the end, so later arrays read as zero instead of
    // shifting. With 40,000 bytes the data array gets 7,232 of them and 9,152 zeros, and all that
    // follows is zero.
    pos += count;
}

// Nearly every record holds only known ids, so they are looked at once
// without writing anything, eight to a step and without a branch.
bool holdsUnknownIds(const uint8_t* ids) {
    uint8_t unknown[256];
    for (int id = 0; id < 256; id++) unknown[id] = Tile::transformToValidBlockId(id) != id;
    uint8_t any[8] = {};
    for (size_t i = 0; i < ChunkRecord::IDS; i += 8) {
        for (size_t k = 0; k < 8; k++) any[k] |= unknown[ids[i + k]];
    }
    uint8_t all = 0;
    for (uint8_t a : any) all |= a;
    return all != 0;
}
} // namespace

bool ChunkRecord::hasLight(size_t size, int storageVersion) {
    // A record of the full length has its light whatever the level data
    // says, so a version number that went missing cannot shift the arrays.
    return storageVersion > 0 || size >= PAYLOAD;
}

// The spans point into the chunk's own arrays, so the chunk must outlive them, and a change to it
// shows through them.
std::array<std::span<const uint8_t>, 5> ChunkRecord::parts(const LevelChunk* chunk) {
    return {{
        {chunk->blocks, IDS},
        {chunk->data.data.get(), NIBBLES},
        {chunk->skyLight.data.get(), NIBBLES},
        {chunk->blockLight.bytes(), NIBBLES},
        {chunk->updateMap, UPDATE_MAP},
    }};
}

void ChunkRecord::write(const LevelChunk* chunk, std::vector<uint8_t>& out) {
    out.resize(PAYLOAD);
    uint8_t* p = out.data();
    for (const std::span<const uint8_t>& part : parts(chunk)) {
        std::memcpy(p, part.data(), part.size());
        p += part.size();
    }
}

LevelChunk* ChunkRecord::read(Level* level, int x, int z, const uint8_t* payload, size_t size,
                              int storageVersion) {
    auto* ids = new uint8_t[IDS];
    size_t pos = 0;
    take(payload, size, pos, ids, IDS);
    auto* chunk = new LevelChunk(level, ids, x, z);
    // From here the chunk owns the id array, though `ids` still points at it for the check below.
    chunk->ownsBlocks = true;
    take(payload, size, pos, chunk->data.data.get(), NIBBLES);
    if (hasLight(size, storageVersion)) {
        take(payload, size, pos, chunk->skyLight.data.get(), NIBBLES);
        take(payload, size, pos, chunk->blockLight.writableBytes(), NIBBLES);
        chunk->blockLight.releaseIfDark();
    }
    take(payload, size, pos, chunk->updateMap, UPDATE_MAP);

    // Done before unknown ids are replaced, so the conversion sees the ids as they were stored.
    const bool converted =
        storageVersion == 1 && LevelConverters::v1_ClothIdToClothData(chunk);

    bool changed = false;
    if (holdsUnknownIds(ids)) {
        uint8_t valid[256];
        for (int id = 0; id < 256; id++) valid[id] = (uint8_t)Tile::transformToValidBlockId(id);
        for (size_t i = 0; i < IDS; i++) {
            const uint8_t id = valid[ids[i]];
            changed |= id != ids[i];
            ids[i] = id;
        }
    }

    // Comes after the last change to the ids, so the heights match the tiles the chunk ends up
    // with.
    chunk->recalcHeightmap();
    chunk->terrainPopulated = true;
    chunk->unsaved = converted || changed;
    chunk->fromStorage = true;
    return chunk;
}

bool ChunkRecord::upgrade(const std::vector<uint8_t>& in, int storageVersion,
                          std::vector<uint8_t>& out) {
    // Returns before touching `out`, so on false the caller must not take `out` for the record.
    if (storageVersion >= 2) return false;
    out.assign(PAYLOAD, 0);
    size_t pos = 0;
    take(in.data(), in.size(), pos, out.data(), IDS + NIBBLES);
    if (hasLight(in.size(), storageVersion)) {
        take(in.data(), in.size(), pos, out.data() + IDS + NIBBLES, 2 * NIBBLES);
    }
    // The update map has a fixed place at 81,920. A version 0 record of 49,408 bytes puts its
    // first 49,152 at the front and its last 256 here, with zeros for light between them.
    take(in.data(), in.size(), pos, out.data() + IDS + 3 * NIBBLES, UPDATE_MAP);
    if (storageVersion == 1) LevelConverters::v1_ClothIdToClothData(out.data(), out.data() + IDS);
    return true;
}
