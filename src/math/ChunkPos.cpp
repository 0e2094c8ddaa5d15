/*
 * Builds the key that operator< compares: x 1, z -1 gives 0x0001FFFF.
 */
#include "math/ChunkPos.h"

int32_t ChunkPos::key() const {
    const uint32_t ux = static_cast<uint32_t>(x);
    const uint32_t uz = static_cast<uint32_t>(z);
    const uint32_t packed = ((ux & 0x7FFFu) << 16) | (ux & 0x80000000u) | (uz & 0x7FFFu) | ((uz >> 16) & 0x8000u);
    return static_cast<int32_t>(packed);
}
