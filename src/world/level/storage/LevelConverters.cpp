/*
 * Moves the colour of old cloth cells out of the tile id and into the data array, in place.
 */
#include "world/level/storage/LevelConverters.h"

#include "world/level/chunk/LevelChunk.h"
#include "world/tile/Tile.h"

bool LevelConverters::v1_ClothIdToClothData(LevelChunk* chunk) {
    return v1_ClothIdToClothData(chunk->blocks, chunk->data.data.get());
}

bool LevelConverters::v1_ClothIdToClothData(uint8_t* ids, uint8_t* data) {
    const int clothId = Tile::cloth != nullptr ? Tile::cloth->id : 35;
    bool converted = false;
    for (int i = 0; i < LevelChunk::CELLS; i++) {
        const int id = ids[i];
        if (id < 101 || id > 115) continue;
        ids[i] = (uint8_t)clothId;
        const int colour = 116 - id;
        // Two cells share a byte, even indexes in the low half. Id 101 at index 3 puts colour 15
        // in data[1]'s high half.
        uint8_t& b = data[i >> 1];
        b = (i & 1) != 0 ? (uint8_t)((b & 0x0f) | colour << 4) : (uint8_t)((b & 0xf0) | colour);
        converted = true;
    }
    return converted;
}
