#pragma once

#include <cstdint>

class LevelChunk;

// Rewrites of chunk content stored by older versions of the world files.
class LevelConverters {
public:
    // Coloured cloth once had ids 101 to 115 of its own; they become the
    // cloth tile with colour 116 - id. True when anything was converted.
    static bool v1_ClothIdToClothData(LevelChunk* chunk);
    // The same over raw id and data arrays (32,768 ids, 16,384 data bytes).
    static bool v1_ClothIdToClothData(uint8_t* ids, uint8_t* data);
};
